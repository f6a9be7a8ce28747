#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/model/BaseView.h"
#include "game/presentation/views/ArrowState.h"

namespace Game::Scripts {

// The arrow at the player's feet that points at a target on the ground plane while shown.
class PlayerArrow : public GeneralTools::Model::BaseView {
public:
    void Show(Engine::Transform* target);
    void Hide();

    ArrowState State() const { return _state; }
    Engine::Transform* Target() const { return _target.Get(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_bodyArrow", &PlayerArrow::_bodyArrow)};
    }

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _bodyArrow;
    ArrowState _state = ArrowState::None;
    Engine::Ref<Engine::Transform> _target;
};

}  // namespace Game::Scripts
