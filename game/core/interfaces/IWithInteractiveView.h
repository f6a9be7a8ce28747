#pragma once

namespace Engine {
class Collider;
}

namespace Game::Scripts {

// A model that owns a player trigger pad; the pad forwards its contacts. The collider may be null.
class IWithInteractiveView {
public:
    virtual ~IWithInteractiveView() = default;
    virtual void OnInteractiveEnter(Engine::Collider* collider) = 0;
    virtual void OnInteractiveExit(Engine::Collider* collider) = 0;
};

}  // namespace Game::Scripts
