#pragma once

#include <glm/glm.hpp>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichText.h"
#include "framework/events/Event.h"
#include "framework/model/BaseView.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Game::Scripts {

// The interaction pad of a tile or a station: a flat graphic with a cost label above it. It reacts only
// to the player's collider and raises OnEnter and OnExit with it; the models that subscribe decide what
// happens (paying in, opening a window, ...).
class InteractiveView : public GeneralTools::Model::BaseView {
public:
    // Receive the player's collider; valid for the call only.
    GeneralTools::Event<Engine::Collider*> OnEnter;
    GeneralTools::Event<Engine::Collider*> OnExit;

    // Keeps the graphic's scale as the normal one and computes the active one (wider and deeper).
    void Init() override;
    // The label's rich text ("12 <sprite name=Wood><br>").
    void SetInfo(const std::string& info);
    const std::string& Info() const { return _infoText; }
    // Stops a running scale animation of the graphic.
    void RestoreVisual();
    void Deactivate();

    const glm::vec3& NormalScale() const { return _normalScale; }
    const glm::vec3& ActiveScale() const { return _activeScale; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_visual", &InteractiveView::_visual),
                          Engine::Field("_info", &InteractiveView::_info),
                          Engine::Field("_visualSizeIncrease", &InteractiveView::_visualSizeIncrease),
                          Engine::Field("_interactiveDuration", &InteractiveView::_interactiveDuration)};
    }

private:
    Engine::Ref<Engine::SceneObject> _visual;
    Engine::Ref<Engine::RichText> _info;
    float _visualSizeIncrease = 1.5f;
    // Seconds; kept for the pad's scale animation.
    float _interactiveDuration = 0.1f;
    glm::vec3 _normalScale{1.0f};
    glm::vec3 _activeScale{1.0f};
    Engine::Tween _scaleTween;
    std::string _infoText;
};

}  // namespace Game::Scripts
