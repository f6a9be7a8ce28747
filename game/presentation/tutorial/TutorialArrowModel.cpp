/*
 * Shows the arrow by moving the view and then activating it, and hides it again; without a view
 * both do nothing.
 */
#include "game/presentation/tutorial/TutorialArrowModel.h"

namespace Game::Scripts {

GeneralTools::Model::BaseModel* TutorialArrowModel::Start() {
    // Reaches only a view spawned before Start.
    HideArrow();
    return ModelWithView::Start();
}

void TutorialArrowModel::ShowArrowAtPosition(const glm::vec3& position) {
    if (TutorialArrowView* view = View()) {
        view->GetTransform()->SetPosition(position);
        view->Show();
    }
}

void TutorialArrowModel::HideArrow() {
    if (TutorialArrowView* view = View()) {
        view->Hide();
    }
}

}  // namespace Game::Scripts
