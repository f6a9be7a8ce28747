/*
 * Keeps the seats of built tables filled. Init subscribes to tables still to be built and seats
 * customers at those already standing; a purchase or a release then leads back to the same seating
 * step. Customers who leave are only noted in a list, which Update empties by destroying them.
 * Tables and customers are held weakly, so this class keeps neither alive.
 */
#include "game/session/CustomerBehavior.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/model/Models.h"
#include "game/presentation/views/restaurant/CustomerPlace.h"
#include "game/presentation/views/restaurant/TablePointView.h"
#include "game/session/GameModel.h"
#include "game/session/MapModel.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/units/restaurant/AICustomerComponent.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BasePointModel.h"
#include "game/world/restaurant/TableComponent.h"

namespace Game::Scripts {

namespace {

using GeneralTools::Model::Models;

// The lookup gives a raw pointer, while the hooks need a weak one, so shared ownership is
// recovered from the component. Null for a point without a table component.
std::shared_ptr<TableComponent> TableOf(const BasePointModel& point) {
    TableComponent* table = point.GetComponent<TableComponent>();
    return table != nullptr ? table->shared_from_this() : nullptr;
}

}  // namespace

// The table callbacks capture this, so they must be removed before the object goes.
CustomerBehavior::~CustomerBehavior() {
    Clear();
}

CustomerBehavior& CustomerBehavior::Init() {
    // Drops the hooks of an earlier level first; otherwise a second Init would subscribe twice to
    // the same table.
    Clear();
    // Customers restored from the saved game are records without views: the seats get fresh ones.
    if (const auto game = Models::Get<GameModel>(); game && game->CustomerContainer()) {
        for (const auto& unit : game->CustomerContainer()->GetUnitsByType(UnitType::AICustomer)) {
            if (unit->View() == nullptr) {
                game->CustomerContainer()->Destroy(unit.get());
            }
        }
    }
    InitTables();
    return *this;
}

// An id is valid only while its flag is set, so the flags decide what to remove. Tables already
// destroyed took their events with them and are skipped.
void CustomerBehavior::Clear() {
    for (Hooked& hooked : _tablePoints) {
        if (const auto table = hooked.Table.lock()) {
            if (hooked.Purchased) {
                table->TablePurchased.Remove(hooked.Purchase);
            }
            if (hooked.Released) {
                table->TableReleased.Remove(hooked.Release);
            }
        }
    }
    _tablePoints.clear();
    _departed.clear();
}

// The table must be a live one: an expired entry locks to null, so a null argument would match it.
CustomerBehavior::Hooked* CustomerBehavior::Find(const TableComponent* table) {
    for (Hooked& hooked : _tablePoints) {
        if (hooked.Table.lock().get() == table) {
            return &hooked;
        }
    }
    return nullptr;
}

void CustomerBehavior::Update() {
    if (_departed.empty()) {
        return;
    }
    const auto game = Models::Get<GameModel>();
    // The list is moved out before the loop, so a departure reported while a customer is being
    // destroyed lands in the emptied member and waits for the next Update, leaving the iteration
    // undisturbed.
    auto departed = std::move(_departed);
    _departed.clear();
    for (const auto& weak : departed) {
        if (const auto unit = weak.lock(); unit && game && game->CustomerContainer()) {
            game->CustomerContainer()->Destroy(unit.get());
        }
    }
}

void CustomerBehavior::InitTables() {
    const auto points = Models::Get<BasePointContainer>();
    if (!points) {
        return;
    }
    for (const auto& point : points->GetPoints(PointType::Table)) {
        const auto table = point->View() != nullptr ? TableOf(*point) : nullptr;
        if (!table) {
            continue;
        }
        // The entry goes in before OnTablePurchase is called, because that method finds the table
        // through it to record the release subscription. The two zero ids are placeholders until
        // their flags turn true.
        _tablePoints.push_back({table, 0, 0, false, false});
        if (point->Builded()) {
            OnTablePurchase(table.get());
        } else {
            Hooked& hooked = _tablePoints.back();
            hooked.Purchase =
                table->TablePurchased.Add([this](TableComponent* built) { OnTablePurchase(built); });
            hooked.Purchased = true;
        }
    }
}

// Serves a new table, a table found built at level start and a released one alike. Each free seat
// gets one customer: three free places make three spawns. The Released flag keeps it to one
// release subscription per table.
void CustomerBehavior::OnTablePurchase(TableComponent* table) {
    Engine::Log::Info("=> OnTablePurchase");
    const auto places = table->GetFreePlace();
    if (places.empty()) {
        return;
    }
    if (Hooked* hooked = Find(table); hooked != nullptr && !hooked->Released) {
        hooked->Release =
            table->TableReleased.Add([this](TableComponent* released) { TableReleased(released); });
        hooked->Released = true;
    }
    for (const auto& place : places) {
        SpawnCustomer(*table, place);
    }
}

// The subscription is removed and its flag cleared first, so that OnTablePurchase can subscribe
// afresh when it seats the next customers.
void CustomerBehavior::TableReleased(TableComponent* table) {
    if (Hooked* hooked = Find(table); hooked != nullptr && hooked->Released) {
        table->TableReleased.Remove(hooked->Release);
        hooked->Released = false;
    }
    OnTablePurchase(table);
}

void CustomerBehavior::SpawnCustomer(TableComponent& table, const std::shared_ptr<CustomerPlace>& place) {
    const auto game = Models::Get<GameModel>();
    const auto map = Models::Get<MapModel>();
    if (!game || !game->CustomerContainer()) {
        return;
    }
    const auto unit = game->CustomerContainer()->SpawnAICustomer();
    auto* customer = unit ? unit->GetComponent<AICustomerComponent>() : nullptr;
    if (customer == nullptr) {
        return;
    }
    // A map without a view or a spawn point is tolerated: the customer stays where it was spawned,
    // and a null exit point is passed on when there is no map view.
    const MapView* mapView = map ? map->View() : nullptr;
    if (mapView != nullptr && mapView->CustomerSpawnPoint() != nullptr) {
        unit->SetPosition(mapView->CustomerSpawnPoint()->Position());
    }
    customer->SetExitPoint(mapView != nullptr ? mapView->CustomerOutPoint() : nullptr);
    // The customer leaves its group 2 s after reaching the exit; the removal runs after the frame's
    // updates, outside the customer's own callbacks.
    std::weak_ptr<UnitModel> weakUnit = unit;
    customer->Departed.Add([this, weakUnit](AICustomerComponent*) { _departed.push_back(weakUnit); });
    if (TablePointView* view = table.View(); view != nullptr && view->Parent() != nullptr) {
        // Set before the place is handed over, so the customer receives a seat that already has
        // its look point, the position of the table view's parent.
        place->LookPoint = view->Parent()->Position();
    }
    customer->SetCustomerPlace(place);
}

}  // namespace Game::Scripts
