/*
 * Forwards to the owning object; without an owner the transform is null and the name a lasting
 * empty string.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace Engine {

Transform* Component::GetTransform() const {
    return _owner ? _owner->GetTransform() : nullptr;
}

const std::string& Component::Name() const {
    static const std::string none;
    return _owner ? _owner->Name() : none;
}

}  // namespace Engine
