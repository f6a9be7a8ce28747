#pragma once

#include <tuple>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/presentation/markers/ArmyDot.h"
#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {

// The barracks: its battle pad and a field of slot markers, five per level up to its last level.
class ArmyPointView : public BasePointView {
public:
    static constexpr int DOT_COUNT_PER_LEVEL = 5;
    // Distance between two slot markers, in field units.
    static constexpr float DOT_SPACING = 100.0f;

    // Initialises the battle pad, makes the markers of every level in the pool, then the view.
    void Init() override;
    // Adds markers up to the level's count; the list never shrinks. A level beyond the last one counts as
    // the last one, so a damaged saved level cannot ask for endless markers.
    void ShowLevel(int level) override;
    // Markers for a level: min(level, last level) x 5, never below 0.
    int DotCountFor(int level) const;
    const std::vector<Engine::Ref<ArmyDot>>& ArmyDots() const { return _armyDots; }

    InteractiveView* BattleInteractive() const { return _battleInteractive.Get(); }
    int MaxLevel() const { return _maxLevel; }
    size_t DotCount() const { return _armyDots.size(); }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_field", &ArmyPointView::_field),
                       Engine::Field("_maxLevel", &ArmyPointView::_maxLevel),
                       Engine::Field("_battleInteractive", &ArmyPointView::_battleInteractive)});
    }

private:
    Engine::Ref<Engine::RectTransform> _field;
    int _maxLevel = 0;
    Engine::Ref<InteractiveView> _battleInteractive;
    std::vector<Engine::Ref<ArmyDot>> _armyDots;
};

}  // namespace Game::Scripts
