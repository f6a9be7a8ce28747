#pragma once

#include <glm/vec3.hpp>
#include <memory>

namespace Engine {
class Transform;
}

namespace Game::Scripts {

// A waiter's brain as its post sees it.
class IRestaurantWaiter {
public:
    virtual ~IRestaurantWaiter() = default;
    // Starts serving.
    virtual void Init() = 0;
    // Waiting for an order.
    virtual bool IsFree() const = 0;
};

// The characters the restaurant's stations bring into the game, answered by the running game's unit
// groups (the stations sit below the units).
class IRestaurantUnits {
public:
    struct Waiter {
        std::shared_ptr<IRestaurantWaiter> Brain;
        Engine::Transform* View = nullptr;
    };

    virtual ~IRestaurantUnits() = default;
    // A waiter of the allies group at the position: the group's waiter that no post has claimed yet (one
    // restored from the saved game), else a new one. Empty without a game.
    virtual Waiter SpawnWaiter(const glm::vec3& position) = 0;
};

// Where the stations reach the restaurant's characters. Without a running game the answer spawns nothing.
class RestaurantServices {
public:
    static IRestaurantUnits& Units();
    // The running game's answer, set once at start-up.
    static void SetRunningGame(IRestaurantUnits* units);
    // A test's own answer until Reset.
    static void Install(IRestaurantUnits* units);
    static void Reset();
};

}  // namespace Game::Scripts
