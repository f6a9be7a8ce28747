/*
 * Keeps one child active and steps through the siblings with the arrow keys. Start sets the
 * initial state, Update turns a key press into a wrapped sibling index, and Select swaps the
 * active child. Without children the selection stays null and Update does nothing.
 */
#include "framework/tools/UsecaseSwitcher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"

namespace GeneralTools::Tools {

void UsecaseSwitcher::Start() {
    Engine::Transform* transform = GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
        transform->GetChild(i)->Owner()->SetActive(i == 0);
    }
    currentSelected = transform->ChildCount() > 0 ? transform->GetChild(0) : nullptr;
}

void UsecaseSwitcher::Update() {
    Engine::Transform* transform = GetTransform();
    const int count = transform->ChildCount();
    if (count == 0 || !currentSelected) {
        return;
    }
    const Engine::Input& input = Engine::Input::Current();
    // Both keys pressed in one frame: right first, then left.
    if (input.KeyDown(Engine::KeyCode::RightArrow)) {
        Select((currentSelected->GetSiblingIndex() + 1) % count);
    }
    if (input.KeyDown(Engine::KeyCode::LeftArrow)) {
        // Adding count keeps the left operand from going negative: with three children, index 0
        // gives (0 + 3 - 1) % 3 = 2.
        Select((currentSelected->GetSiblingIndex() + count - 1) % count);
    }
}

void UsecaseSwitcher::Select(int index) {
    if (currentSelected) {
        // Hiding comes before showing, so an only child, selected again, ends up active.
        currentSelected->Owner()->SetActive(false);
    }
    currentSelected = GetTransform()->GetChild(index);
    currentSelected->Owner()->SetActive(true);
}

}  // namespace GeneralTools::Tools

FRONTIER_REGISTER_COMPONENT(GeneralTools::Tools::UsecaseSwitcher)
