#pragma once

#include "framework/model/BaseComponentOf.h"
#include "game/core/balance/InteractableObjectData.h"

namespace Game::Scripts {

class InteractableObjectModel;

// A visual-only behaviour of an interactable object holding its record; no object type uses it.
class ResourceVisualComponent : public GeneralTools::Model::BaseComponentOf<InteractableObjectModel> {
public:
    ResourceVisualComponent(InteractableObjectModel* model, const InteractableObjectData& data)
        : BaseComponentOf(model), _data(data) {}

    const InteractableObjectData& Data() const { return _data; }

private:
    InteractableObjectData _data;
};

}  // namespace Game::Scripts
