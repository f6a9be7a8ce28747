#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// "+N" with the resource's icon over the world where a resource was gained: it rises 0.5 in 0.5 s, then
// fades over its time and goes back to the pool.
class ResourcePopup : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    static constexpr float RISE = 0.5f;
    static constexpr float RISE_TIME = 0.5f;

    void Show(GameParamType resource, int amount, const glm::vec3& worldPosition);
    // Stops the animation and parks the popup.
    void Hide();

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_icon", &ResourcePopup::_icon),
                          Engine::Field("_text", &ResourcePopup::_text),
                          Engine::Field("_startScale", &ResourcePopup::_startScale),
                          Engine::Field("_randomizeScale", &ResourcePopup::_randomizeScale),
                          Engine::Field("_rotation", &ResourcePopup::_rotation),
                          Engine::Field("_time", &ResourcePopup::_time),
                          Engine::Field("_canvasGroup", &ResourcePopup::_canvasGroup)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UiImage> _icon;
    Engine::Ref<Engine::RichText> _text;
    glm::vec3 _startScale{0.01f};
    float _randomizeScale = 0.0f;
    float _rotation = 0.0f;
    float _time = 0.5f;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Sequence _sequence;
};

}  // namespace Game::Scripts
