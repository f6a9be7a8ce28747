/*
 * Lets the tutorials reach the running game without knowing its models. Each call looks up the
 * registered model it needs, and a missing one gives null, false or no action, so callers must
 * expect an empty answer. The station methods all go through TutorialStation, which turns a point
 * type into a view; the two helpers above the class methods then find that view's anchor by its
 * concrete class, and SetStorageBlocked asks it for its storage.
 */
#include "game/session/TutorialGameServices.h"

#include "engine/core/SceneObject.h"
#include "framework/model/Models.h"
#include "game/presentation/views/MapView.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/points/BasePointView.h"
#include "game/presentation/views/restaurant/CookOutPointView.h"
#include "game/presentation/views/restaurant/CookPointView.h"
#include "game/presentation/views/restaurant/SupplierPointView.h"
#include "game/presentation/views/restaurant/TablePointView.h"
#include "game/presentation/views/restaurant/TrashBinPointView.h"
#include "game/session/CoinContainer.h"
#include "game/session/GameModel.h"
#include "game/session/MainGame.h"
#include "game/session/MapModel.h"
#include "game/session/save/GameSave.h"
#include "game/units/UnitModel.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

using GeneralTools::Model::Models;

namespace {

// Where the view stacks the items it holds: the kitchen's, the table's and the bin's parent, the
// suppliers' out point.
Engine::Transform* StackParentOf(const BasePointView& view) {
    // The anchor getters belong to the separate view classes, so the view is tested against each
    // in turn. A new kind of station that stacks items needs its own branch here, or StackParent
    // falls back to the view's own transform.
    if (const auto* cook = dynamic_cast<const CookPointView*>(&view)) {
        return cook->Parent();
    }
    if (const auto* table = dynamic_cast<const TablePointView*>(&view)) {
        return table->Parent();
    }
    if (const auto* bin = dynamic_cast<const TrashBinPointView*>(&view)) {
        return bin->Parent();
    }
    if (const auto* supplier = dynamic_cast<const SupplierPointView*>(&view)) {
        return supplier->OutPoint();
    }
    return nullptr;
}

// Where the view hands new items out: the tray's and the suppliers' spawn point.
Engine::Transform* SpawnPointOf(const BasePointView& view) {
    // A supplier has two different anchors: items are handed out at this spawn point, while
    // StackParentOf gives its out point.
    if (const auto* tray = dynamic_cast<const CookOutPointView*>(&view)) {
        return tray->SpawnPoint();
    }
    if (const auto* supplier = dynamic_cast<const SupplierPointView*>(&view)) {
        return supplier->SpawnPoint();
    }
    return nullptr;
}

}  // namespace

bool TutorialGameServices::HasFlag(GameFlag flag) {
    const auto game = Models::Get<GameModel>();
    return game && game->Flags.Has(flag);
}

void TutorialGameServices::SetFlag(GameFlag flag) {
    if (const auto game = Models::Get<GameModel>()) {
        game->Flags.Set(flag);
    }
}

void TutorialGameServices::Save() {
    GameSave::Save();
}

Engine::Transform* TutorialGameServices::CoinSpot() {
    const auto map = Models::Get<MapModel>();
    MapView* view = map ? map->View() : nullptr;
    return view != nullptr ? view->TutorialSpawnSoft() : nullptr;
}

void TutorialGameServices::DropCoins(int count, const glm::vec3& position) {
    if (const auto coins = Models::Get<CoinContainer>()) {
        coins->SpawnCoins(count, position, false);
    }
}

PlayerArrow* TutorialGameServices::GetPlayerArrow() {
    const auto game = Models::Get<GameModel>();
    // The player and the player's view can each be absent, so both are tested before the arrow is
    // asked for.
    UnitView* view = game && game->Player() ? game->Player()->View() : nullptr;
    return view != nullptr ? view->GetPlayerArrow() : nullptr;
}

BasePointView* TutorialGameServices::TutorialStation(PointType type) {
    // The call below passes Cook, which skips this branch, so the recursion goes one level deep.
    // The search starts from the kitchen view's owner and covers its children; without a tutorial
    // kitchen there is no tray either.
    if (type == PointType::CookOut) {
        BasePointView* cook = TutorialStation(PointType::Cook);
        return cook != nullptr ? cook->Owner()->GetComponentInChildren<CookOutPointView>(true) : nullptr;
    }
    const auto points = Models::Get<BasePointContainer>();
    const auto station = points ? points->GetTutorialModelTypeOf(type, 0) : nullptr;
    // A station can be found and still have no view, so null here means either no station or one
    // that isn't shown.
    return station ? station->View() : nullptr;
}

Engine::Transform* TutorialGameServices::StackParent(PointType type) {
    BasePointView* view = TutorialStation(type);
    if (view == nullptr) {
        return nullptr;
    }
    Engine::Transform* parent = StackParentOf(*view);
    // Null is returned only when the station has no view; a view without a stacking anchor answers
    // with its own transform, so an arrow or item still has a place.
    return parent != nullptr ? parent : view->GetTransform();
}

Engine::Transform* TutorialGameServices::SpawnPoint(PointType type) {
    BasePointView* view = TutorialStation(type);
    if (view == nullptr) {
        return nullptr;
    }
    Engine::Transform* spawn = SpawnPointOf(*view);
    // The same fallback as in StackParent: a kitchen, for example, has no branch in SpawnPointOf
    // and so answers with its view's transform.
    return spawn != nullptr ? spawn : view->GetTransform();
}

void TutorialGameServices::SetStorageBlocked(PointType type, bool blocked) {
    // A dynamic_cast of a null pointer gives null, so a missing station and a view that doesn't
    // implement IStorageView both end in the same test below.
    const auto* storageView = dynamic_cast<const IStorageView*>(TutorialStation(type));
    if (IStorage* storage = storageView != nullptr ? storageView->Storage() : nullptr) {
        storage->SetBlockStorage(blocked);
    }
}

// The container is published by MainGame::Start, so it is there only once the scene root has
// started.
Engine::Transform* TutorialGameServices::ArrowContainer() {
    return MainGame::TutorialArrowContainer();
}

}  // namespace Game::Scripts
