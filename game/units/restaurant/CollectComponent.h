#pragma once

#include "engine/async/CancelToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/balance/CollectConfig.h"

namespace Engine {
class Collider;
class SceneObject;
}  // namespace Engine

namespace Game::Scripts {

class IStorage;
class UnitCollectComponentView;
class UnitModel;

// Moves items one by one between a character's own stack and the storage of the station whose trigger it
// stands in: takes from Out storages, puts into In storages.
class CollectComponent : public GeneralTools::Model::BaseComponentOf<UnitModel> {
public:
    // The player takes from stations on its own and feels every item; other kinds wait for Open.
    CollectComponent(UnitModel* model, IStorage* internalStorage);

    void Open() { _autoCollect = true; }
    void Close() { _autoCollect = false; }
    bool IsOpen() const { return _autoCollect; }
    // Ends the running exchange.
    void StopCollect();
    void End() override;

    // The station storage of the running exchange, or none.
    IStorage* ExternalStorage() const { return _tempExternalStorage; }

private:
    void Init(IStorage* internalStorage);
    void OnStorageEnter(Engine::Collider& collider);
    void OnStorageExit(Engine::Collider& collider);
    // Whether the station of the exchange is still there and still offers this storage: a station whose
    // component ended (a level change) ends the exchange.
    static bool StationServes(const Engine::Ref<Engine::SceneObject>& station, const IStorage* storage);
    Engine::Task CollectFrom(IStorage* externalStorage, Engine::Ref<Engine::SceneObject> station);
    Engine::Task PutIn(IStorage* externalStorage, Engine::Ref<Engine::SceneObject> station);
    void Feel(bool putIn);

    IStorage* _internalStorage = nullptr;
    IStorage* _tempExternalStorage = nullptr;
    CollectConfig _collectConfig;
    Engine::Ref<UnitCollectComponentView> _collectComponentView;
    GeneralTools::Event<Engine::Collider&>::Id _enterHook{};
    GeneralTools::Event<Engine::Collider&>::Id _exitHook{};
    bool _autoCollect = false;
    bool _feel = false;
    // Each exchange has its own cancellation: leaving a station and entering it again inside the delay
    // cannot leave a second loop running beside the new one.
    Engine::CancelSource _exchange;
};

}  // namespace Game::Scripts
