/*
 * Switches the owning object off from Awake, and registers the component type with the engine.
 */
#include "framework/tools/DeactivateOnCreate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace GeneralTools::Tools {

void DeactivateOnCreate::Awake() {
    Owner()->SetActive(false);
}

}  // namespace GeneralTools::Tools

FRONTIER_REGISTER_COMPONENT(GeneralTools::Tools::DeactivateOnCreate)
