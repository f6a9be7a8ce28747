#pragma once

#include <memory>
#include <vector>

#include "game/core/ModelsContainer.h"
#include "game/core/enums/InteractableObjectType.h"
#include "game/world/InteractableObjectModel.h"

namespace Game::Scripts {

// The registered container of the object models of the current map's opened tiles. It is rebuilt from the
// map (each tile hands over its object views when it opens) and is not saved.
class InteractableObjectContainer : public ModelsContainer<InteractableObjectModel> {
public:
    using ObjectPtr = std::shared_ptr<InteractableObjectModel>;

    // A tile opened: one model per view, in list order, with the view's index as its id.
    void InitViews(const std::vector<BaseInteractableObject*>& views);
    // The level changes: every model leaves the event bus, its components let go of what they hooked and
    // the list is emptied.
    void DestroyAll();

    // The model with that type and id, else a new one with that id, added but not initialised.
    ObjectPtr GetOrCreate(InteractableObjectType type, int id);
    // The models of that type, in list order.
    std::vector<ObjectPtr> GetObjects(InteractableObjectType type) const;
    // Takes over the other container's list.
    void CopyFrom(const InteractableObjectContainer& source);
    // Every model leaves the event bus; the list is kept.
    void UnbuildingAll();
    void TurnOffInteractiveAllExcept(const InteractableObjectModel& model);
    void TurnOnInteractiveAll();

    const std::vector<ObjectPtr>& Objects() const { return All; }
};

}  // namespace Game::Scripts
