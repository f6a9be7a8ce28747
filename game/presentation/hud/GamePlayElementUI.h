#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/GamePlayElement.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

// A part of the game screen outside the HUD that a tutorial may lift above the windows and put back.
class GamePlayElementUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    GamePlayElement Type() const { return _type; }
    // Remembers its parent and anchored position.
    void Init();
    Engine::Transform* DefaultParent() const { return _parent.Get(); }
    // Back under its parent at its anchored position.
    void RestorePosition();

    static constexpr auto Fields() { return std::tuple{Engine::Field("_type", &GamePlayElementUI::_type)}; }

private:
    GamePlayElement _type = GamePlayElement::None;
    Engine::Ref<Engine::Transform> _parent;
    glm::vec2 _defaultPos{0.0f};
};

}  // namespace Game::Scripts
