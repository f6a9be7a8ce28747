#pragma once

#include <glm/vec3.hpp>

#include "framework/model/ModelWithView.h"
#include "game/presentation/tutorial/TutorialArrowView.h"

namespace Game::Scripts {

// The 3D arrow of the tutorials: lives for the whole run, hidden unless a step points at something.
class TutorialArrowModel : public GeneralTools::Model::ModelWithView<TutorialArrowView> {
public:
    BaseModel* Start() override;
    void ShowArrowAtPosition(const glm::vec3& position);
    void HideArrow();
};

}  // namespace Game::Scripts
