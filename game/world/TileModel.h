#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/ModelWithView.h"
#include "game/world/BaseTile.h"
#include "game/world/ITile.h"

namespace Engine {
class Collider;
}

namespace Game::Scripts {

class ResourceSpendComponent;

// A ground tile: Closed (locked and hidden, or unlocked with its pad showing the cost) until its cost has
// been paid in on its pad; then Open: the ground shows, the neighbours unlock, experience is granted and,
// 0.3 s later, the objects standing on it come to life. Its record (open flag, what is still to pay) is
// shared with the region's saved tiles, so partly paid and opened tiles survive a restart.
class TileModel : public GeneralTools::Model::ModelWithView<BaseTile>, public ITile {
public:
    // Seconds between a paid tile opening and its objects coming to life.
    static constexpr float OPEN_COMPLETE_DELAY = 0.3f;

    TileModel() = default;
    ~TileModel() override;

    // The view must be bound (SetView) and the id set first.
    BaseModel* Init() override;
    // After every tile is initialised: a closed tile with no opened neighbour is locked.
    BaseModel* Start() override;

    int Id() const override { return _id; }
    float Height() const override { return _height; }
    glm::vec3 Position() const override { return _position; }
    TileState State() const override { return _state; }
    std::vector<CostData>& Cost() override { return _data->Cost; }
    const std::shared_ptr<TileData>& Data() const override { return _data; }
    bool IsClosed() const { return _state == TileState::Closed; }
    // The view's neighbours.
    std::vector<BaseTile*> Neighbors() const;
    ResourceSpendComponent* SpendComponent() const { return _spendComponent.get(); }

    void SetId(int id) override;
    // Replaces the live record.
    void SetData(std::shared_ptr<TileData> data);
    void Open() override;
    void Close() override;
    void Dispose() override;

protected:
    virtual void OnOpened();
    virtual void OpenComplete();
    virtual void OnClosed();
    virtual void TryInitInteractableObjects();

private:
    void AddComponents();
    void UpdateInfo();
    void OnTileEnter(Engine::Collider* collider);
    void OnTileExit(Engine::Collider* collider);
    void Unlock();
    void UnlockNeighbors();
    void GetExpReward();
    void Subscribe();
    void UnSubscribe();

    int _id = 0;
    float _height = 0.0f;
    glm::vec3 _position{0.0f};
    TileState _state = TileState::Closed;
    std::shared_ptr<TileData> _data = std::make_shared<TileData>();
    std::shared_ptr<ResourceSpendComponent> _spendComponent;
    GeneralTools::Event<>::Id _updatedHandler = 0;
    GeneralTools::Event<>::Id _completedHandler = 0;
    GeneralTools::Event<Engine::Collider*>::Id _enterHandler = 0;
    GeneralTools::Event<Engine::Collider*>::Id _exitHandler = 0;
    Engine::Ref<InteractiveView> _subscribedPad;
};

}  // namespace Game::Scripts
