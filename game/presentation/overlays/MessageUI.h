#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Game::Scripts {

// A toast: a text on a dark band that slides up into place, stays for its duration and fades in steps.
class MessageUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr float FADE_TIME = 0.7f;
    static constexpr float MOVE_TIME = 0.2f;
    static constexpr float START_Y = -100.0f;
    static constexpr float BACK_ALPHA = 0.8f;
    static constexpr float FADE_STEP = 0.1f;

    // Raised with the toast when it has faded out.
    std::function<void(MessageUI&)> OnEventCompleted;

    // Shows the text with the size and placement of the reference rectangle.
    void Play(const std::string& text, const Engine::RectTransform& reference);
    // Moves to an anchored height.
    void Move(float y);
    // Stops every animation (the toast is being parked).
    void Stop();

    float BackAlpha() const;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_text", &MessageUI::_text),
                          Engine::Field("_back", &MessageUI::_back),
                          Engine::Field("_duration", &MessageUI::_duration)};
    }

protected:
    void OnDestroy() override;

private:
    void OnShowed();
    void FadeStep();

    Engine::Ref<Engine::RichText> _text;
    Engine::Ref<Engine::UiImage> _back;
    float _progress = 0.0f;
    float _duration = 2.0f;
    Engine::Tween _visibleTween;
    Engine::Tween _moveTween;
};

}  // namespace Game::Scripts
