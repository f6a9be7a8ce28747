/*
 * Takes a ground tile from its record through payment to opening. Init picks the record and either
 * opens the tile or builds a ResourceSpendComponent and hooks the pad; entering and leaving the
 * pad then start and stop the spending, and its OnCompleted calls Open. The record's Opened flag
 * and _state are separate: OnOpened reads the flag to tell a loaded opening from a freshly paid
 * one. Start reads the neighbours' records, so it must follow the Init of all tiles.
 */
#include "game/world/TileModel.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/model/Models.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/world/InteractableObjectContainer.h"
#include "game/world/ResourceSpendComponent.h"

namespace Game::Scripts {

TileModel::~TileModel() {
    UnSubscribe();
}

GeneralTools::Model::BaseModel* TileModel::Init() {
    BaseTile* view = View();
    if (view == nullptr) {
        Engine::Log::Error("Tile {0} has no view", _id);
        return this;
    }
    // The saved record wins over the view's own data, and an empty record stands in when there is
    // neither, so _data is never null.
    _data = view->Data() ? view->Data() : std::make_shared<TileData>();
    if (auto saved = GameServices::Tiles().SavedRecord(_id)) {
        _data = std::move(saved);
    }
    if (auto* collider = view->TileCollider()) {
        _height = collider->Bounds().Size.y;
    }
    _position = view->GetTransform()->Position();
    view->Init();
    if (auto* pad = view->GetInteractiveView()) {
        pad->Init();
    }
    view->GetNeighbors();
    UpdateInfo();
    AddComponents();
    if (_data->Opened) {
        Open();
    } else {
        view->Disable();
        view->ShowPoints(false);
        Subscribe();
    }
    GameServices::Tiles().KeepRecord(_data);
    return this;
}

GeneralTools::Model::BaseModel* TileModel::Start() {
    if (_state != TileState::Open) {
        // In a row A, B, C with only A open, B stays unlocked and can be paid, while C is locked
        // until B opens. A neighbour without a model counts as not open.
        bool openNeighbor = false;
        for (BaseTile* neighbor : Neighbors()) {
            const auto model = neighbor->Model();
            openNeighbor = openNeighbor || (model && model->Data()->Opened);
        }
        if (!openNeighbor) {
            Close();
        }
    }
    return ModelWithView::Start();
}

std::vector<BaseTile*> TileModel::Neighbors() const {
    std::vector<BaseTile*> result;
    if (BaseTile* view = View()) {
        for (const auto& neighbor : view->Neighbors) {
            if (BaseTile* live = neighbor.Get()) {
                result.push_back(live);
            }
        }
    }
    return result;
}

void TileModel::SetId(int id) {
    _id = id;
    if (_data) {
        _data->Id = id;
    }
}

void TileModel::SetData(std::shared_ptr<TileData> data) {
    if (data) {
        _data = std::move(data);
    }
}

void TileModel::Open() {
    // The state changes first, so hooks and listeners that read State() already see the tile as
    // open.
    _state = TileState::Open;
    OnOpened();
    OnTileOpen.Invoke(this);
}

void TileModel::Close() {
    _state = TileState::Closed;
    OnClosed();
    OnTileClosed.Invoke(this);
}

void TileModel::Dispose() {
    UnSubscribe();
    // A paying-in loop must not outlive the map: it stops, and items still in the air credit nothing.
    if (_spendComponent) {
        _spendComponent->OnUpdated.Remove(_updatedHandler);
        _spendComponent->OnCompleted.Remove(_completedHandler);
        _spendComponent->End();
    }
    // A tile disposed within the 0.3 s wait does not start its objects. Its record already says
    // opened, so a tile built from that record starts them at once.
    CancelInvoke(this, InvokeCallback::Bind<&TileModel::OpenComplete>(this));
}

void TileModel::OnOpened() {
    if (_spendComponent) {
        _spendComponent->OnUpdated.Remove(_updatedHandler);
        _spendComponent->OnCompleted.Remove(_completedHandler);
    }
    Unlock();
    BaseTile* view = View();
    if (view) {
        if (auto* pad = view->GetInteractiveView()) {
            pad->Deactivate();
        }
        view->ShowPoints(true);
    }
    if (_data->Opened) {
        // Open from the start or from the saved game: no effect, no experience, objects at once.
        if (view && GameServices::Tiles().IsNight()) {
            view->SetColor(GameServices::Tiles().NightColor());
        }
        OpenComplete();
        return;
    }
    // Set only after the test above, which would otherwise take a fresh payment for a loaded tile
    // and skip the effect, the delay and the experience.
    _data->Opened = true;
    // The effect sits half the tile's height above its position: a height of 2 puts it 1 up.
    // Without a collider the height stays 0.
    GameServices::Tiles().ShowOpened(_position + glm::vec3(0.0f, _height * 0.5f, 0.0f));
    StartInvoke(this, InvokeCallback::Bind<&TileModel::OpenComplete>(this), OPEN_COMPLETE_DELAY);
    if (view && GameServices::Tiles().IsNight()) {
        view->SetColor(GameServices::Tiles().NightColor());
    }
    GetExpReward();
}

void TileModel::OpenComplete() {
    TryInitInteractableObjects();
}

void TileModel::OnClosed() {
    if (BaseTile* view = View()) {
        view->Lock();
    }
}

void TileModel::TryInitInteractableObjects() {
    BaseTile* view = View();
    if (view == nullptr || view->InteractableObjects().empty()) {
        return;
    }
    const auto container = GeneralTools::Model::Models::Get<InteractableObjectContainer>();
    if (!container) {
        Engine::Log::Warning("Tile {0} opened without an object container: its objects stay closed", _id);
        return;
    }
    const auto& listed = view->InteractableObjects();
    std::vector<BaseInteractableObject*> views;
    views.reserve(listed.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        if (BaseInteractableObject* object = listed[i].Get()) {
            views.push_back(object);
        } else {
            Engine::Log::Error("Tile {0}: object {1} of its list has no view and is left out", _id, i);
        }
    }
    container->InitViews(views);
}

// A tile that is already open gets no zone, so _spendComponent can be null. The pointer given to
// SetCost addresses only the Cost list but shares ownership of the whole record, so the list lives
// as long as the zone holds it.
void TileModel::AddComponents() {
    if (_data->Opened) {
        return;
    }
    _spendComponent = AddComponent(std::make_shared<ResourceSpendComponent>(this));
    // The zone lowers the record's own amounts, so a partly paid tile is saved as such.
    _spendComponent->SetCost(std::shared_ptr<std::vector<CostData>>(_data, &_data->Cost));
    if (BaseTile* view = View()) {
        _spendComponent->SetTarget(view->GetTransform());
    }
    _spendComponent->SetTargetPosition(_position);
    _updatedHandler = _spendComponent->OnUpdated.Add([this] { UpdateInfo(); });
    _completedHandler = _spendComponent->OnCompleted.Add([this] { Open(); });
}

void TileModel::UpdateInfo() {
    BaseTile* view = View();
    InteractiveView* pad = view ? view->GetInteractiveView() : nullptr;
    if (pad == nullptr) {
        return;
    }
    std::string info;
    for (const CostData& item : _data->Cost) {
        // Amount falls when a resource lands, so with 20 wood due and 2 in the air the pad still
        // says 20, then 18. Paid-up items are left out.
        if (item.Amount > 0) {
            info += Engine::Format("{0} <sprite name={1}><br>", item.Amount, Engine::EnumName(item.Resource));
        }
    }
    pad->SetInfo(info);
}

void TileModel::OnTileEnter(Engine::Collider* /*collider*/) {
    if (_spendComponent) {
        _spendComponent->StartSpend();
    }
}

void TileModel::OnTileExit(Engine::Collider* /*collider*/) {
    if (_spendComponent) {
        _spendComponent->StopSpend();
    }
}

void TileModel::Unlock() {
    if (BaseTile* view = View()) {
        view->Enable();
        view->Unlock();
    }
    UnlockNeighbors();
    UnSubscribe();
}

// Only the neighbours' views are unlocked; a closed neighbour's model stays Closed until its own
// cost is paid.
void TileModel::UnlockNeighbors() {
    for (BaseTile* neighbor : Neighbors()) {
        neighbor->Unlock();
    }
}

void TileModel::GetExpReward() {
    GameServices::Tiles().GrantExperience(GameServices::Tiles().ExperiencePerTile(), _position);
}

void TileModel::Subscribe() {
    BaseTile* view = View();
    InteractiveView* pad = view ? view->GetInteractiveView() : nullptr;
    // A second call would overwrite the handler ids and leave the first pair impossible to remove,
    // so one pad is hooked at a time.
    if (pad == nullptr || _subscribedPad) {
        return;
    }
    _subscribedPad = pad;
    _enterHandler = pad->OnEnter.Add([this](Engine::Collider* collider) { OnTileEnter(collider); });
    _exitHandler = pad->OnExit.Add([this](Engine::Collider* collider) { OnTileExit(collider); });
}

void TileModel::UnSubscribe() {
    // Unlock, Dispose and the destructor all come here, so repeats must do nothing: once the
    // reference is reset, the next call skips the removal.
    if (InteractiveView* pad = _subscribedPad.Get()) {
        pad->OnEnter.Remove(_enterHandler);
        pad->OnExit.Remove(_exitHandler);
    }
    _subscribedPad.Reset();
}

}  // namespace Game::Scripts
