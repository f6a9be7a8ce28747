/*
 * Declares the component that switches the tutorial arrow's object on and off through a transform
 * reference listed in its registered fields.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/model/ViewWithModel.h"

namespace Game::Scripts {

// Declared only, as its header includes this one.
class TutorialArrowModel;

// The 3D arrow that floats over a tutorial's target.
class TutorialArrowView : public GeneralTools::Model::ViewWithModel<TutorialArrowModel> {
public:
    void Show();
    void Hide();
    bool Shown() const;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_arrowModel", &TutorialArrowView::_arrowModel)};
    }

private:
    Engine::Ref<Engine::Transform> _arrowModel;
};

}  // namespace Game::Scripts
