#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/model/ViewWithModel.h"
#include "game/core/enums/SideType.h"
#include "game/presentation/views/UnitView.h"

namespace Game::Scripts {

class MobModel;

// An allied soldier: its navigation agent, its side (the soldier container picks templates by it) and the
// character view it carries, which the soldier binds to its character.
class MobView : public GeneralTools::Model::ViewWithModel<MobModel> {
public:
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }
    SideType Side() const { return _sideType; }
    UnitView* CarriedUnitView() const { return _unitView.Get(); }

    // Warps the agent there, or moves the view when it has none.
    void SetPosition(const glm::vec3& position);

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_agent", &MobView::_agent),
                          Engine::Field("_sideType", &MobView::_sideType),
                          Engine::Field("_unitView", &MobView::_unitView)};
    }

private:
    Engine::Ref<Engine::NavMeshAgent> _agent;
    SideType _sideType = SideType::Player;
    Engine::Ref<UnitView> _unitView;
};

}  // namespace Game::Scripts
