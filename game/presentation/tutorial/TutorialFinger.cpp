/*
 * Copies a finger template onto a UI element, places it there and, for buttons, removes it on a
 * click. ShowOnHud, Show and ShowOnUi all lead to ShowOn, which drops the current finger, copies a
 * new one, then calls Place and, with a button, Bind. The static _currentFinger is what lets a
 * later call find and remove the earlier finger. Unbind takes the click handler off again, both in
 * Remove and in OnDestroy.
 */
#include "game/presentation/tutorial/TutorialFinger.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/presentation/tutorial/CustomTutorialFingerAnchor.h"

namespace Game::Scripts {
namespace {

// Squared length below which a position counts as (0, 0): (0.001, 0) gives 0.000001 and is taken
// as given.
constexpr float ZERO_POSITION = 1e-10f;

}  // namespace

void TutorialFinger::ShowOnHud(BaseButton* element, const glm::vec2& position) {
    ShowOn(element, element, position);
}

void TutorialFinger::Show(BaseUIBehaviour* behaviour, const glm::vec2& position) {
    BaseButton* button = behaviour != nullptr ? behaviour->GetComponentInChildren<BaseButton>(true) : nullptr;
    // Without a button the finger already shown stays, since RemoveFinger is only reached in
    // ShowOn.
    if (button == nullptr) {
        return;
    }
    ShowOn(button, button, position);
}

void TutorialFinger::ShowOnUi(BaseUIBehaviour* behaviour, const glm::vec2& position) {
    ShowOn(behaviour, nullptr, position);
}

void TutorialFinger::ShowOn(BaseUIBehaviour* target, BaseButton* button, const glm::vec2& position) {
    if (target == nullptr) {
        return;
    }
    RemoveFinger();
    auto* finger = GeneralTools::Pooling::TemplateRegistry::CopyTemplate<TutorialFinger>(nullptr, "", true);
    if (finger == nullptr) {
        Engine::Log::Error("No template of {0}", Engine::TypeName<TutorialFinger>());
        return;
    }
    _currentFinger = finger;
    finger->Place(target, position);
    if (button != nullptr) {
        finger->Bind(button);
    }
}

void TutorialFinger::Place(BaseUIBehaviour* target, const glm::vec2& position) {
    Engine::Transform* targetTransform = target->GetTransform();
    GetTransform()->SetParent(targetTransform, false);
    glm::vec2 anchored = _buttonAnchoredPosition;
    glm::vec3 scale = targetTransform->LocalScale();
    glm::quat rotation = targetTransform->Rotation();
    if (const auto* anchor = target->GetComponent<CustomTutorialFingerAnchor>()) {
        anchored = anchor->Anchor;
        scale = anchor->Scale;
        rotation = glm::quat(glm::radians(anchor->Rotation));
    }
    // A given position beats the anchor's, but the anchor's scale and rotation still apply.
    if (glm::dot(position, position) >= ZERO_POSITION) {
        anchored = position;
    }
    if (Engine::RectTransform* rect = RectTransform()) {
        rect->SetAnchoredPosition(anchored);
    }
    GetTransform()->SetLocalScale(scale);
    GetTransform()->SetRotation(rotation);
}

void TutorialFinger::Bind(BaseButton* button) {
    _targetButton = button;
    // The handler holds a reference instead of this, so a click after the finger is gone does
    // nothing.
    Engine::Ref<TutorialFinger> self(this);
    _clickHandler = button->ClickedEvent.Add([self] {
        if (TutorialFinger* finger = self.Get()) {
            finger->Remove();
        }
    });
}

void TutorialFinger::RemoveFinger() {
    if (TutorialFinger* finger = _currentFinger.Get()) {
        finger->Remove();
    }
    _currentFinger.Reset();
}

void TutorialFinger::Remove() {
    // Unbinding comes first, while the members still exist; after DestroyImmediate nothing here
    // may touch them.
    Unbind();
    if (_currentFinger.Get() == this) {
        _currentFinger.Reset();
    }
    Engine::Scene::DestroyImmediate(Owner());
}

void TutorialFinger::Unbind() {
    if (BaseButton* button = _targetButton.Get()) {
        button->ClickedEvent.Remove(_clickHandler);
    }
    _targetButton.Reset();
    _clickHandler = 0;
}

void TutorialFinger::OnDestroy() {
    // Covers a finger destroyed by other means than Remove; after Remove the button reference is
    // already empty, so the handler is not removed twice.
    Unbind();
    BaseUIBehaviour::OnDestroy();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TutorialFinger)
