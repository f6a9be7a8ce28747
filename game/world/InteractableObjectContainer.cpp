/*
 * Keeps the object models of the opened tiles in the list inherited from the base container. A
 * tile's views become initialised models here, lookups go by type and id, and a level change
 * disposes the components before the list is emptied.
 */
#include "game/world/InteractableObjectContainer.h"

namespace Game::Scripts {

void InteractableObjectContainer::InitViews(const std::vector<BaseInteractableObject*>& views) {
    for (size_t i = 0; i < views.size(); ++i) {
        ObjectPtr model = Create(false);
        // Bound before Init, which reads the object type from the view.
        model->SetView(views[i]);
        model->SetId(static_cast<int>(i));
        model->Init();
    }
}

void InteractableObjectContainer::DestroyAll() {
    for (const ObjectPtr& model : All) {
        // Emptying the list alone would not unhook a model that another shared pointer keeps
        // alive.
        model->DisposeComponents();
    }
    All.clear();
}

InteractableObjectContainer::ObjectPtr InteractableObjectContainer::GetOrCreate(InteractableObjectType type,
                                                                                int id) {
    if (ObjectPtr found = Get([&](const InteractableObjectModel& model) {
            return model.ObjectType() == type && model.Id() == id;
        })) {
        return found;
    }
    ObjectPtr model = Create(false);
    // The type is not stored here: a model takes it from its view in Init.
    model->SetId(id);
    return model;
}

std::vector<InteractableObjectContainer::ObjectPtr> InteractableObjectContainer::GetObjects(
    InteractableObjectType type) const {
    return Where([type](const InteractableObjectModel& model) { return model.ObjectType() == type; });
}

void InteractableObjectContainer::CopyFrom(const InteractableObjectContainer& source) {
    // Copies the pointers, so both containers then share the same models.
    All = source.All;
}

void InteractableObjectContainer::UnbuildingAll() {
    for (const ObjectPtr& model : All) {
        model->Dispose();
    }
}

void InteractableObjectContainer::TurnOffInteractiveAllExcept(const InteractableObjectModel& /*model*/) {}

void InteractableObjectContainer::TurnOnInteractiveAll() {}

}  // namespace Game::Scripts
