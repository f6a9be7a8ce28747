/*
 * Drives an interaction pad: Init derives the two sizes of its graphic, SetInfo fills the label,
 * and the trigger callbacks pass the player's contacts on to subscribers. Init has to run before
 * the scales are read, as both are 1 on all axes until then.
 */
#include "game/presentation/views/InteractiveView.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RichText.h"
#include "framework/tools/SceneObjectExtensionMethods.h"
#include "game/core/GameLayers.h"

namespace Game::Scripts {

void InteractiveView::Init() {
    if (auto* visual = _visual.Get()) {
        _normalScale = visual->GetTransform()->LocalScale();
    }
    // Height stays as it is: a normal scale of (2, 1, 2) with an increase of 1.5 gives (3, 1, 3).
    // Without a graphic the normal scale keeps its default of 1.
    _activeScale = {_normalScale.x * _visualSizeIncrease, _normalScale.y,
                    _normalScale.z * _visualSizeIncrease};
    BaseView::Init();
}

void InteractiveView::SetInfo(const std::string& info) {
    _infoText = info;
    if (auto* label = _info.Get()) {
        label->SetText(info);
    }
}

// Only ends the tween; the graphic's scale is not written back here.
void InteractiveView::RestoreVisual() {
    if (_scaleTween.IsValid()) {
        _scaleTween.Kill(false);
    }
}

void InteractiveView::Deactivate() {
    GeneralTools::Tools::SceneObjectExtensionMethods::Deactivate(this);
}

void InteractiveView::OnTriggerEnter(Engine::Collider& other) {
    if (other.Layer() != GameLayers::PLAYER_LAYER) {
        return;
    }
    RestoreVisual();
    OnEnter.Invoke(&other);
}

void InteractiveView::OnTriggerExit(Engine::Collider& other) {
    if (other.Layer() != GameLayers::PLAYER_LAYER) {
        return;
    }
    RestoreVisual();
    OnExit.Invoke(&other);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::InteractiveView)
