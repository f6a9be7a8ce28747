#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// Base of everything that lives in the scene (scene objects and their components). Objects are owned by
// shared pointers inside the scene tree and reached from game code through Ref<T>, which reads as null once
// the object is destroyed. The memory of a destroyed object is kept until the end of the frame, so a
// method that destroys its own object may safely finish.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the run; never reused.
    uint64_t InstanceId() const { return _instanceId; }
    bool IsDestroyed() const { return _destroyed; }
    // Raised whenever anything is marked destroyed, so that a cache of what it found alive can tell that
    // it still holds.
    static uint64_t DestroyStamp();

protected:
    void MarkDestroyed();

private:
    friend class Scene;
    uint64_t _instanceId;
    bool _destroyed = false;
};

// Whether the object exists: not null and not destroyed. The engine's notion of existence.
inline bool Exists(const Object* object) {
    return object != nullptr && !object->IsDestroyed();
}

}  // namespace Engine
