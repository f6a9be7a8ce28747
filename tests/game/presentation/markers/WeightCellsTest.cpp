/*
 * Checks the two views that show weight as a row of cells. WeightProgress takes its cells from the
 * shared pool and returns them when the maximum changes, so its test follows both the row and the
 * pool count. ItemCostView instead owns a fixed set of cells and switches them on or off. Both
 * views are copied from registered templates after a UnitsWorld has been set up.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/presentation/markers/ItemCostView.h"
#include "game/presentation/markers/WeightItemUI.h"
#include "game/presentation/markers/WeightProgress.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using GeneralTools::Pooling::Pool;
using GeneralTools::Pooling::TemplateRegistry;

const Engine::Color FILLED = Engine::Color(1, 0.8f, 0.2f);

Engine::Color CellColor(const WeightItemUI* cell) {
    return cell->Owner()->GetComponent<Engine::UiImage>()->GetColor();
}

TEST(WeightProgressTest, FewerCellsRebuildTheRowAndTheWeightFillsFromTheFirst) {
    Testing::UnitsWorld world;
    Pool::Init();
    auto* row = TemplateRegistry::CopyTemplate<WeightProgress>(nullptr, "", true);
    ASSERT_NE(row, nullptr);
    row->Init();
    EXPECT_EQ(Pool::GetPoolCount<WeightItemUI>(), 10) << "the template's starting cells wait in the pool";

    row->UpdateMaxWeight(5);
    ASSERT_EQ(row->Cells().size(), 5u);
    // Repeating the same maximum must leave five cells, not add another five.
    row->UpdateMaxWeight(5);
    EXPECT_EQ(row->Cells().size(), 5u);
    row->UpdateMaxWeight(2);
    ASSERT_EQ(row->Cells().size(), 2u);
    // Ten cells were parked at the start and two are now in use, which leaves 10 - 2 = 8.
    EXPECT_EQ(Pool::GetPoolCount<WeightItemUI>(), 8) << "the three cells no longer shown are parked";

    row->DrawWeight(1);
    EXPECT_EQ(CellColor(row->Cells()[0]), FILLED);
    EXPECT_NE(CellColor(row->Cells()[1]), FILLED);
    // A cell above the current weight stays visible and differs only in colour, so the row still
    // shows the maximum.
    EXPECT_TRUE(row->Cells()[1]->Owner()->ActiveSelf());
}

TEST(ItemCostViewTest, WeightShowsThatManyCellsAndTheCostEndsInADollar) {
    Testing::UnitsWorld world;
    auto* cost = TemplateRegistry::CopyTemplate<ItemCostView>(nullptr, "", true);
    ASSERT_NE(cost, nullptr);
    // The list is taken once, before any weight is set, so the same five cells can be checked
    // after each change.
    const auto cells = cost->Owner()->GetComponentsInChildren<WeightItemUI>(true);
    ASSERT_EQ(cells.size(), 5u);

    cost->SetWeight(2);
    EXPECT_TRUE(cells[0]->Owner()->ActiveSelf());
    EXPECT_TRUE(cells[1]->Owner()->ActiveSelf());
    EXPECT_FALSE(cells[2]->Owner()->ActiveSelf());
    // Zero is a valid weight and hides the whole row, including the two cells shown just before.
    cost->SetWeight(0);
    for (const auto* cell : cells) {
        EXPECT_FALSE(cell->Owner()->ActiveSelf());
    }
    cost->SetCost(12);
    EXPECT_EQ(cost->Owner()->GetComponentInChildren<Engine::RichText>()->Text(), "12$");
}

}  // namespace
}  // namespace Game::Scripts
