/*
 * Holds one unit part's side, target type and navigation agent, and hands them to readers that
 * look the part up by the kind it reports.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/enums/SideType.h"
#include "game/core/enums/TargetType.h"
#include "game/core/interfaces/IUnitViewComponent.h"

namespace Game::Scripts {

// What enemy movement reads from an enemy's or camp guard's template: its side and its navigation agent.
class UnitAIEnemyComponentView : public GeneralTools::Pooling::BaseBehaviour, public IUnitViewComponent {
public:
    UnitComponentType Type() const override { return UnitComponentType::EnemyComponent; }
    SideType GetSideType() const { return _sideType; }
    TargetType GetTargetType() const { return _targetType; }
    // May be null when the reference has no target, so callers check before steering.
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }

    // The strings are separate from the C++ names: renaming a member leaves the engine's field
    // name unchanged.
    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_sideType", &UnitAIEnemyComponentView::_sideType),
                          Engine::Field("_targetType", &UnitAIEnemyComponentView::_targetType),
                          Engine::Field("_agent", &UnitAIEnemyComponentView::_agent)};
    }

private:
    // Stays None until the field is filled in.
    SideType _sideType = SideType::None;
    TargetType _targetType = TargetType::None;
    Engine::Ref<Engine::NavMeshAgent> _agent;
};

}  // namespace Game::Scripts
