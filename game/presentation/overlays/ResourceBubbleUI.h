#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/presentation/overlays/BubbleTypes.h"

namespace Game::Scripts {

// A flying icon on the screen overlay: it scatters from its start to a point of its range (first phase),
// waits, then flies to its target (second phase), on the tween library's manual clock. Setters return the
// icon so that calls chain.
class ResourceBubbleUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    enum class Phase { First = 0, Second = 1 };

    // Raised with the icon when it has reached its target.
    std::function<void(ResourceBubbleUI&)> OnEventCompleted;

    BubbleTypes BubbleType() const { return _bubbleType; }
    ResourceBubbleUI& SetPositions(const glm::vec2& start, const glm::vec2& target);
    // The scatter point: a random point within range of the start.
    ResourceBubbleUI& SetRange(float range);
    // The sprite of the kind; the value is not shown.
    ResourceBubbleUI& Redraw(BubbleTypes type, float value);
    ResourceBubbleUI& SetDelay(float delay);
    ResourceBubbleUI& SetTimings(float firstPhaseDuration, float secondPhaseDuration, float secondPhaseDelay);
    ResourceBubbleUI& SetPhase(Phase phase);
    void StartTween(float duration, float delay);
    // The first phase again from the start.
    void Play();
    // Stops the flight without landing (the icon is being parked).
    void Stop();

    static constexpr auto Fields() { return std::tuple{Engine::Field("_image", &ResourceBubbleUI::_image)}; }

private:
    void OnTweenPlayed();
    void OnCompleted();
    void MoveTo(float progress);

    Engine::Ref<Engine::UiImage> _image;
    glm::vec2 _startMovePos{0.0f};
    glm::vec2 _middlePos{0.0f};
    glm::vec2 _targetPos{0.0f};
    glm::vec2 _delta{0.0f};
    Phase _phase = Phase::First;
    BubbleTypes _bubbleType = BubbleTypes::Soft;
    float _progress = 0.0f;
    float _firstPhaseDuration = 0.2f;
    float _secondPhaseDelay = 0.2f;
    float _secondPhaseDuration = 0.2f;
    Engine::Tween _tween;
};

}  // namespace Game::Scripts
