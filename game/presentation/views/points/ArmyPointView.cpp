#include "game/presentation/views/points/ArmyPointView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ArmyPointView)

namespace Game::Scripts {

void ArmyPointView::Init() {
    if (InteractiveView* pad = _battleInteractive.Get()) {
        pad->Init();
    }
    BasePointView::Init();
}

int ArmyPointView::DotCountFor(int level) const {
    return std::max(0, std::min(level, _maxLevel)) * DOT_COUNT_PER_LEVEL;
}

void ArmyPointView::ShowLevel(int level) {
    if (!_dotSpawner) {
        return;
    }
    const size_t wanted = static_cast<size_t>(DotCountFor(level));
    while (_armyDots.size() < wanted) {
        GeneralTools::Model::BaseView* dot = _dotSpawner(
            _field ? _field->Owner()->GetTransform() : GetTransform(), static_cast<int>(_armyDots.size()));
        if (dot == nullptr) {
            return;
        }
        _armyDots.emplace_back(dot);
    }
}

}  // namespace Game::Scripts
