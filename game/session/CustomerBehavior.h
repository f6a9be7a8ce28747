#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/events/Event.h"

namespace Game::Scripts {

class AICustomerComponent;
class CustomerPlace;
class TableComponent;
class UnitModel;

// Seats the restaurant's customers: every built table's free seats get a customer, who walks in from the
// map's customer spawn point; a released table's seats get new ones.
class CustomerBehavior {
public:
    CustomerBehavior() = default;
    ~CustomerBehavior();
    CustomerBehavior(const CustomerBehavior&) = delete;
    CustomerBehavior& operator=(const CustomerBehavior&) = delete;

    // Takes the level's tables (the map model calls it at every level start).
    CustomerBehavior& Init();
    // Lets the tables go (the map is destroyed).
    void Clear();

    // Removes the customers that have left (the map model calls it after the frame's unit updates).
    void Update();

private:
    struct Hooked {
        std::weak_ptr<TableComponent> Table;
        GeneralTools::Event<TableComponent*>::Id Purchase;
        GeneralTools::Event<TableComponent*>::Id Release;
        bool Purchased;
        bool Released;
    };

    void InitTables();
    void OnTablePurchase(TableComponent* table);
    void TableReleased(TableComponent* table);
    void SpawnCustomer(TableComponent& table, const std::shared_ptr<CustomerPlace>& place);
    Hooked* Find(const TableComponent* table);

    std::vector<Hooked> _tablePoints;
    std::vector<std::weak_ptr<UnitModel>> _departed;
};

}  // namespace Game::Scripts
