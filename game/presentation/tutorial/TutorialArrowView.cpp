/*
 * Switches the object of the referenced arrow transform on and off, while TutorialArrowModel moves
 * the view's own transform; with no transform referenced, Show and Hide do nothing.
 */
#include "game/presentation/tutorial/TutorialArrowView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/tutorial/TutorialArrowModel.h"

namespace Game::Scripts {

void TutorialArrowView::Show() {
    if (Engine::Transform* arrow = _arrowModel.Get()) {
        arrow->Owner()->SetActive(true);
    }
}

void TutorialArrowView::Hide() {
    if (Engine::Transform* arrow = _arrowModel.Get()) {
        arrow->Owner()->SetActive(false);
    }
}

bool TutorialArrowView::Shown() const {
    const Engine::Transform* arrow = _arrowModel.Get();
    // A missing transform counts as not shown.
    return arrow != nullptr && arrow->Owner()->ActiveSelf();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TutorialArrowView)
