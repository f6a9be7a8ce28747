/*
 * Stands in for the game's services and its player, so that world objects can be tested without a
 * running game. Calls from the code under test end up in public fields: lists keep their order,
 * counters their number, and maps the latest value or sum per key. Answers such as the active
 * tool, the player's state and the tool levels come from fields that a test sets beforehand.
 * FakeGameServices creates the player's scene object and hands its transform to the FakePlayer it
 * owns.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/interfaces/GameServices.h"
#include "game/core/interfaces/IInteractablePlayer.h"

namespace Game::Scripts::Testing {

// A player that records what the objects ask of it.
class FakePlayer : public IInteractablePlayer {
public:
    explicit FakePlayer(Engine::Transform* transform) : _transform(transform) {}

    // Entering twice without leaving lists the object twice, as nothing here filters duplicates.
    void EnterInteractiveZone(InteractableObjectModel& object) override { InReach.push_back(&object); }
    void ExitInteractiveZone(InteractableObjectModel& object) override {
        // Counts the call even if the object was not in reach, so a surplus exit shows up in a
        // test.
        ++Exits;
        // Removes every entry of this object, so one exit also undoes a doubled entry.
        std::erase(InReach, &object);
    }
    MiningToolType ActiveToolType() const override { return Tool; }
    UnitState State() const override { return PlayerState; }
    Engine::Transform* Transform() const override { return _transform; }
    void LookAt(const glm::vec3&, float) override {}
    // Keeps the last weight per layer; earlier ones are overwritten.
    void SetLayerWeight(int layer, float weight) override { LayerWeights[layer] = weight; }
    void PlayAnimation(UnitAnimationType animation) override { Animations.push_back(animation); }
    void PlayFishingRodAnimation() override { ++RodAnimations; }

    MiningToolType Tool = MiningToolType::Axe;
    UnitState PlayerState = UnitState::Idle;
    std::vector<InteractableObjectModel*> InReach;
    int Exits = 0;
    std::map<int, float> LayerWeights;
    std::vector<UnitAnimationType> Animations;
    int RodAnimations = 0;

private:
    Engine::Transform* _transform;
};

// Stock, tool levels and feedback kept in plain fields; the player stands at the origin.
class FakeGameServices : public IGameServices {
public:
    FakeGameServices() {
        // The scene object has to exist before the FakePlayer can take its transform. It is held
        // by a plain pointer that this class does not delete.
        PlayerObject = Engine::SceneObject::Create("Player");
        Player = std::make_unique<FakePlayer>(PlayerObject->GetTransform());
    }

    void AddMoney(float amount) override {
        // Zero and negative amounts are dropped, so a grant cannot lower the balance.
        if (amount > 0) {
            Money += amount;
        }
    }
    void AddResource(GameParamType type, float amount) override {
        // Checking first also keeps Stock free of entries for refused grants, since the index
        // operator would insert the type at 0.
        if (amount > 0) {
            Stock[type] += amount;
        }
    }
    int ParamLevel(GameParamType type) override {
        const auto found = Levels.find(type);
        // A type without an entry counts as level 1. Looking it up with find leaves Levels
        // unchanged, whereas the index operator would insert level 0.
        return found != Levels.end() ? found->second : 1;
    }
    IInteractablePlayer* InteractablePlayer() override { return Player.get(); }
    Engine::Transform* PlayerTransform() override { return PlayerObject->GetTransform(); }
    Engine::Transform* CoinRoot() override { return nullptr; }
    Engine::Transform* ResourceRoot() override { return nullptr; }
    Engine::Transform* UnitRoot() override { return nullptr; }
    Engine::Transform* WorldCanvasRoot() override { return nullptr; }
    void SetPlayerInSafeArea(bool) override {}
    // Keeps the amount alone; the type and the position are not recorded.
    void ShowResourcePopup(GameParamType, int amount, const glm::vec3&) override { Popups.push_back(amount); }
    void ShowToolHitFx(GameParamType type, const glm::vec3&) override { HitFx.push_back(type); }
    void ShowBulletHitFx(const glm::vec3& position) override { BulletHits.push_back(position); }
    void ShowMuzzleFx(const glm::vec3& position, const glm::quat&, float scale) override {
        Muzzles.push_back({position, scale});
    }
    void ShowHealFx(const glm::vec3& position) override { Heals.push_back(position); }
    void PlaySound(GameSoundType sound, float, float) override { Sounds.push_back(sound); }
    void LightHaptic() override { ++Haptics; }
    void ShowDayClock(const std::string& text) override { DayClock = text; }
    void TurnDayDial(DayTime phase) override { DayDial.push_back(phase); }
    // Nothing in the fake raises this event; a test does so itself through ModelsCreated.
    GeneralTools::Event<>* AllModelsCreated() override { return &ModelsCreated; }

    Engine::SceneObject* PlayerObject;
    std::unique_ptr<FakePlayer> Player;
    float Money = 0;
    std::string DayClock;
    std::vector<DayTime> DayDial;
    std::map<GameParamType, float> Stock;
    std::map<GameParamType, int> Levels;
    std::vector<int> Popups;
    std::vector<GameParamType> HitFx;
    std::vector<glm::vec3> BulletHits;
    // Position and scale of each muzzle flash.
    std::vector<std::pair<glm::vec3, float>> Muzzles;
    std::vector<glm::vec3> Heals;
    std::vector<GameSoundType> Sounds;
    int Haptics = 0;
    GeneralTools::Event<> ModelsCreated;
};

}  // namespace Game::Scripts::Testing
