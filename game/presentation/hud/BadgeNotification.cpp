/*
 * Turns a count into what a HUD badge shows: nothing at 0, a state mark for the task type and the
 * number itself for the others. BaseHud calls Redraw on the badges whose type matches.
 */
#include "game/presentation/hud/BadgeNotification.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void BadgeNotification::Redraw(int count) {
    if (count == 0) {
        Owner()->SetActive(false);
        return;
    }
    Owner()->SetActive(true);
    // With no label set, one is looked up among the children, inactive ones included, and kept for
    // later redraws.
    if (!_text.Get()) {
        _text = Engine::Ref<Engine::RichText>(Owner()->GetComponentInChildren<Engine::RichText>(true));
    }
    Engine::RichText* text = _text.Get();
    // For a task the count is a state: 1 shows the completed mark, 2 enables the active one, and 3
    // shows neither.
    if (_type == BadgeNotificationType::Task) {
        if (auto* complete = _complete.Get()) {
            complete->Owner()->SetActive(count == 1);
        }
        if (auto* active = _active.Get()) {
            active->SetEnabled(count == 2);
        }
        if (text != nullptr) {
            text->SetText("!");
        }
        return;
    }
    if (text != nullptr) {
        text->SetText(std::to_string(count));
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::BadgeNotification)
