/*
 * Fills the barracks' field with slot markers taken from a pool that Init stocks for the last
 * level, so ShowLevel can pop them as levels are reached.
 */
#include "game/presentation/views/points/ArmyPointView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/pooling/Pool.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ArmyPointView)

namespace Game::Scripts {

void ArmyPointView::Init() {
    if (InteractiveView* pad = _battleInteractive.Get()) {
        pad->Init();
    }
    GeneralTools::Pooling::Pool::Spawn<ArmyDot>(DotCountFor(_maxLevel));
    BasePointView::Init();
}

int ArmyPointView::DotCountFor(int level) const {
    // The level is clamped before multiplying, so a huge one cannot overflow: with a last level of
    // 3, level 9 gives 15 and level -1 gives 0.
    return std::max(0, std::min(level, _maxLevel)) * DOT_COUNT_PER_LEVEL;
}

void ArmyPointView::ShowLevel(int level) {
    const size_t wanted = static_cast<size_t>(DotCountFor(level));
    Engine::Transform* field = _field ? _field->Owner()->GetTransform() : GetTransform();
    // Starts from the markers already placed, so repeating a level adds nothing.
    while (_armyDots.size() < wanted) {
        ArmyDot* dot = GeneralTools::Pooling::Pool::Pop<ArmyDot>(field, true, true);
        // An empty pop ends the fill early; a later call resumes at the next id.
        if (dot == nullptr) {
            return;
        }
        // Id 7 has column 2 and row 1, so it lands at x 0, y -100.
        const int id = static_cast<int>(_armyDots.size());
        dot->SetId(id);
        // Rows of five across the field, the first row at the front.
        dot->GetTransform()->SetLocalPosition(
            glm::vec3((static_cast<float>(id % DOT_COUNT_PER_LEVEL) - 2.0f) * DOT_SPACING,
                      -static_cast<float>(id / DOT_COUNT_PER_LEVEL) * DOT_SPACING, 0.0f));
        _armyDots.emplace_back(dot);
    }
}

}  // namespace Game::Scripts
