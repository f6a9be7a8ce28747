#include "framework/pooling/BaseBehaviour.h"

#include "engine/core/TypeRegistry.h"

namespace GeneralTools::Pooling {

Engine::Transform* BaseBehaviour::CachedTransform() {
    if (!_transformIsCached) {
        // A transform lives as long as its object, and so as long as this behaviour.
        _cachedTransform = GetTransform();
        _transformIsCached = _cachedTransform != nullptr;
    }
    return _cachedTransform;
}

}  // namespace GeneralTools::Pooling

FRONTIER_REGISTER_COMPONENT(GeneralTools::Pooling::BaseBehaviour)
