// The training place and the workbench in the running first region, played headless: the player walks
// onto the built station's pad and lifts the finger, the window opens and steering stops; purchases take
// their price in full or nothing at all, and closing gives steering back.
#include <gtest/gtest.h>

#include "framework/ui/GameUI.h"
#include "game/core/combat/DamageData.h"
#include "game/core/enums/GameFlag.h"
#include "game/presentation/windows/UpgradeParamWindow.h"
#include "game/presentation/windows/UpgradeToolsWindow.h"
#include "game/session/InputModel.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::BasePointModel;
using Game::Scripts::BasePointState;
using Game::Scripts::DamageData;
using Game::Scripts::GameFlag;
using Game::Scripts::GameParamType;
using Game::Scripts::InputState;
using Game::Scripts::MiningToolType;
using Game::Scripts::PointType;
using Game::Scripts::UpgradeParamUI;
using Game::Scripts::UpgradeParamWindow;
using Game::Scripts::UpgradeToolsWindow;
using Game::Scripts::UpgradeToolUI;
using GameSessionSupport::GameSession;
using GeneralTools::UI::GameUI;

// Upper bound given to the walks, tile openings and purchases that are meant to succeed. The two
// short drags pass 0.5 instead, because they need not arrive anywhere.
constexpr float LIMIT = 60.0f;

// Each test plays its own newly started game: gtest builds a new fixture and runs SetUp for every
// test, so stock, levels and flags set by one test do not reach the next through the fixture. The
// helpers are mostly static because they look the game and its windows up afresh on each call.
class UpgradeStationsTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGame();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may take a
        // loaded game for granted.
        ASSERT_TRUE(Loaded());
    }

    // Sets the stock of a resource to exactly that amount.
    static void SetStock(GameParamType type, float amount) {
        auto param = TheGame()->CurrentData->GetParam(type, true);
        // Change takes a difference, not a target. Going from 85 to 20 passes -65, and going from
        // 0 to 100 passes 100.
        param->Change(amount - param->Value());
    }

    // Pause while an upgrade window holds the controls, Play once the player can walk again.
    static InputState Steering() {
        return GeneralTools::Model::Models::Get<Game::Scripts::InputModel>()->State();
    }

    // Opens the way to the station with granted stock and buys it.
    void BuildStation(BasePointModel& station) {
        // The grant comes on top of whatever is in stock and pays for both the tiles on the way
        // and the station. What is left over is unspecified, so tests that check amounts call
        // SetStock afterwards.
        TheGame()->AddResource(GameParamType::Wood, 300.0f);
        TheGame()->AddResource(GameParamType::Stone, 100.0f);
        const int tile = TileOf(station);
        // A negative index means there is no tile to open. A failing ASSERT leaves only this
        // helper: the failure is recorded and the calling test carries on.
        ASSERT_GE(tile, 0);
        ASSERT_TRUE(OpenTilesTo(tile, LIMIT));
        RunSeconds(0.5f);
        ASSERT_TRUE(BuyStation(station, LIMIT));
        RunSeconds(0.5f);
    }

    // Whether a short drag moves the player.
    bool DragMoves() {
        const glm::vec3 from = Player();
        // The result is ignored because arriving is not the question. The target is 2 units away
        // and the time short, so the distance covered decides, with 0.1 as the threshold between
        // walking and standing still.
        WalkTo(from + glm::vec3(2.0f, 0.0f, 0.0f), 0.1f, 0.5f);
        return glm::distance(from, Player()) > 0.1f;
    }

    // Finds the row by the type of the parameter it sells. The reference stays in use across
    // purchases and redraws, which is how the tests read the new price and level from the same
    // row.
    static UpgradeParamUI& CharacterRow(GameParamType type) {
        for (const auto& row : GameUI::Get<UpgradeParamWindow>()->Rows()) {
            if (row->UpgradeParam()->Type() == type) {
                return *row;
            }
        }
        // ASSERT macros work only in functions returning void, so a missing row is thrown instead.
        // gtest reports the exception as a failure of the running test.
        throw std::runtime_error("no character row");
    }

    // Like CharacterRow, but keyed by tool. The gun's row is the one whose tool type is None;
    // buying from it raises WeaponUpgradeLevel.
    static UpgradeToolUI& ToolRow(MiningToolType tool) {
        for (const auto& row : GameUI::Get<UpgradeToolsWindow>()->Rows()) {
            if (row->ToolType() == tool) {
                return *row;
            }
        }
        throw std::runtime_error("no tool row");
    }

    // A click as the player's finger gives it: refused while the button is off.
    static void Click(Plugins::GeneralTools::Scripts::UI::BaseButton* button) {
        ASSERT_NE(button, nullptr);
        button->ToolkitButton()->Press();
    }

    // Character levels are kept on the player's unit, while tool levels are kept in the session's
    // CurrentData. A fresh game starts both at level 1.
    static float PlayerSpeedLevel() { return TheGame()->Player()->GetParam(GameParamType::Speed)->Level(); }
    static int ToolLevel(GameParamType type) { return TheGame()->CurrentData->GetParam(type, true)->Level(); }
};

// Buys speed once with enough stock and once with too little, then closes the window. The second
// attempt shows that the price is checked at the click and not only when the row is drawn.
TEST_F(UpgradeStationsTest, TheTrainingPlaceOpensItsWindowAndSellsSpeedForTheCurrentStock) {
    BasePointModel& training = Station(PointType::UpgradePlayer);
    BuildStation(training);
    auto* window = GameUI::Get<UpgradeParamWindow>();
    ASSERT_NE(window, nullptr);
    // Must be closed before the walk, or the opening checked below could not be credited to the
    // lift on the pad.
    ASSERT_FALSE(window->IsOpened());

    ASSERT_TRUE(WalkTo(StationPadPosition(training), 0.3f, LIMIT));
    ASSERT_TRUE(window->IsOpened()) << "lifting the finger on the pad opens the window";
    EXPECT_EQ(Steering(), InputState::Pause);
    EXPECT_FALSE(DragMoves()) << "the window stops steering";

    SetStock(GameParamType::Soft, 100.0f);
    window->Open();  // redraws with the new stock, as every opening does
    UpgradeParamUI& speed = CharacterRow(GameParamType::Speed);
    EXPECT_EQ(speed.PriceText(), "15<sprite name=Soft>");
    Click(speed.PurchaseButton());
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 85.0f);
    EXPECT_EQ(PlayerSpeedLevel(), 2);
    // The base value 4 plus the step 0.4 of level 2. The comparison has a tolerance because the
    // sum is not exact in floating point.
    EXPECT_NEAR(TheGame()->Player()->GetParam(GameParamType::Speed)->Value(), 4.4f, 1e-5f);
    EXPECT_EQ(speed.LevelText(), "Level 2");
    EXPECT_EQ(speed.PriceText(), "25<sprite name=Soft>");

    // The stock falls while the window is open: the button still shows on, and the click takes nothing.
    SetStock(GameParamType::Soft, 20.0f);
    // The button was last drawn with 85 in stock, enough for the price of 25. Setting the stock to
    // 20 does not redraw the row, so the click gets through and the row itself has to refuse it.
    ASSERT_TRUE(speed.PurchaseButton()->Interactable());
    Click(speed.PurchaseButton());
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 20.0f);
    EXPECT_EQ(PlayerSpeedLevel(), 2);
    EXPECT_EQ(speed.LevelText(), "Level 2");
    EXPECT_FALSE(speed.PurchaseButton()->Interactable()) << "the refused click redraws the row";

    Click(window->CloseButton());
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(Steering(), InputState::Play);
    EXPECT_TRUE(DragMoves()) << "closing gives steering back";
}

// Separates the two conditions for opening: the station must stand at the moment of the lift, and
// the visit must not have opened the window already.
TEST_F(UpgradeStationsTest, ABrokenTrainingPlaceOpensNothingAndTheWindowOpensOncePerVisit) {
    BasePointModel& training = Station(PointType::UpgradePlayer);
    BuildStation(training);
    auto* window = GameUI::Get<UpgradeParamWindow>();
    const glm::vec3 pad = StationPadPosition(training);
    // The spot where the player stands after the purchase serves as the place to walk to when a
    // visit has to end.
    const glm::vec3 away = Player();

    // Broken while the player stands on the pad with the finger down: the lift opens nothing.
    ASSERT_TRUE(WalkToHolding(pad, 0.3f, LIMIT));
    // The hit has to break the station at once; the ASSERT below fails if 100 points no longer do.
    // The finger is still down here, so the station breaks between the arrival and the lift.
    training.TakeDamage(DamageData(100, true));
    ASSERT_FALSE(training.Alive());
    Lift();
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(Steering(), InputState::Play);

    // Still broken: walking off and back opens nothing either.
    ASSERT_TRUE(WalkTo(away, 0.5f, LIMIT));
    ASSERT_TRUE(WalkTo(pad, 0.3f, LIMIT));
    EXPECT_FALSE(window->IsOpened());

    // Repaired (healed and standing again), the next visit opens it at the lift, and a second lift on the
    // same visit does not.
    training.Heal(training.Health()->FullHealth());
    training.SetState(BasePointState::None);
    ASSERT_TRUE(training.Alive());
    // The player is still on the pad, so a new visit needs a walk off it first.
    ASSERT_TRUE(WalkTo(away, 0.5f, LIMIT));
    ASSERT_TRUE(WalkTo(pad, 0.3f, LIMIT));
    ASSERT_TRUE(window->IsOpened());
    window->Close();
    // A short drag that begins and ends on the pad, giving a second lift within the same visit.
    // Whether it gets within 0.05 does not matter, so the result is ignored.
    WalkTo(pad, 0.05f, 0.5f);
    EXPECT_FALSE(window->IsOpened()) << "once per visit";
}

TEST_F(UpgradeStationsTest, TheWorkbenchUpgradesAToolPaidInFullOrNotAtAll) {
    BasePointModel& workbench = Station(PointType::UpgradeTools);
    BuildStation(workbench);
    auto* window = GameUI::Get<UpgradeToolsWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WalkTo(StationPadPosition(workbench), 0.3f, LIMIT));
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(Steering(), InputState::Pause);

    // Exactly enough stone and 5 wood to spare for the price of 15 and 5. The purchase has to
    // accept a stock equal to the price and leave 5 and 0.
    SetStock(GameParamType::Wood, 20.0f);
    SetStock(GameParamType::Stone, 5.0f);
    window->Open();
    UpgradeToolUI& axe = ToolRow(MiningToolType::Axe);
    EXPECT_EQ(axe.PriceText(), "15<sprite name=Wood> 5<sprite name=Stone> ");
    Click(axe.PurchaseButton());
    EXPECT_EQ(ToolLevel(GameParamType::AxeUpgradeLevel), 2);
    EXPECT_FLOAT_EQ(Stock(GameParamType::Wood), 5.0f);
    EXPECT_FLOAT_EQ(Stock(GameParamType::Stone), 0.0f);
    // At level 1 the icon has number 2, so at level 2 it has number 3.
    EXPECT_EQ(axe.IconName(), "Axe-3") << "the icon shows the tool the next step buys";
    EXPECT_EQ(axe.PriceText(), "30<sprite name=Wood> 15<sprite name=Stone> ");
    EXPECT_FALSE(axe.PurchaseButton()->Interactable()) << "the next step is not covered";

    // Covered at the redraw, then the stone falls short before the click: nothing is taken at all.
    SetStock(GameParamType::Wood, 40.0f);
    SetStock(GameParamType::Stone, 20.0f);
    window->Open();
    ASSERT_TRUE(axe.PurchaseButton()->Interactable());
    // 40 wood still covers the 30, but 10 stone no longer covers the 15. A row that took items one
    // after another would leave 10 wood, so all items must be checked before any is spent.
    SetStock(GameParamType::Stone, 10.0f);
    Click(axe.PurchaseButton());
    EXPECT_EQ(ToolLevel(GameParamType::AxeUpgradeLevel), 2);
    EXPECT_FLOAT_EQ(Stock(GameParamType::Wood), 40.0f) << "the covered item is not taken alone";
    EXPECT_FLOAT_EQ(Stock(GameParamType::Stone), 10.0f);

    Click(window->CloseButton());
    EXPECT_EQ(Steering(), InputState::Play);
}

// The rows on a fresh game, from the shipped balance: the player's value at level 1 and the step to level 2
// (base plus added value), and the price of level 1 (the price's base value).
TEST_F(UpgradeStationsTest, TheCharacterRowsShowTheBalancesValuesAndPrices) {
    // The values are kept as text because the rows are compared as shown, so number formatting
    // such as "0.4" is checked as well.
    struct Case {
        GameParamType Param;
        const char* Name;
        const char* Now;
        const char* Step;
        const char* Price;
    };
    const Case cases[] = {
        {GameParamType::Speed, "Move Speed", "4", "0.4", "15"},
        {GameParamType::Capacity, "", "10", "5", "10"},
        {GameParamType::Health, "Health", "20", "5", "15"},
        {GameParamType::Agility, "Attack Speed", "1", "1", "20"},
        {GameParamType::Leadership, "Leadership", "2", "1", "25"},
    };
    auto* window = GameUI::Get<UpgradeParamWindow>();
    // Fatal on purpose: the loop below indexes Rows() by the table's size.
    ASSERT_EQ(window->Rows().size(), std::size(cases)) << "one row per upgradable player parameter";
    window->Open();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& expected = cases[i];
        const UpgradeParamUI& row = *window->Rows()[i];
        SCOPED_TRACE(expected.Name);
        EXPECT_EQ(row.UpgradeParam()->Type(), expected.Param) << "rows in the configuration's order";
        EXPECT_EQ(row.NameText(), expected.Name);
        EXPECT_EQ(row.IncreaseText(), std::string("increase  <size=110%>") + expected.Now +
                                          "</size>  <size=120%><color=#0aba27>+" + expected.Step +
                                          "</color></size>");
        EXPECT_EQ(row.LevelText(), "Level 1");
        EXPECT_EQ(row.PriceText(), std::string(expected.Price) + "<sprite name=Soft>");
    }
}

TEST_F(UpgradeStationsTest, AFreeUpgradeIsOfferedOnEveryRowOfItsWindowAndTheFirstPurchaseEndsIt) {
    // With nothing in stock, only the flag can turn the buttons on, and they must go off again
    // once it is cleared.
    SetStock(GameParamType::Soft, 0.0f);
    TheGame()->Flags.Set(GameFlag::FreeSkillUpgrade);
    auto* window = GameUI::Get<UpgradeParamWindow>();
    window->Open();
    for (const auto& row : window->Rows()) {
        EXPECT_EQ(row->PriceText(), "Free");
        EXPECT_TRUE(row->PurchaseButton()->Interactable()) << "free needs no money";
    }
    EXPECT_EQ(ToolRow(MiningToolType::Axe).PriceText(), "15<sprite name=Wood> 5<sprite name=Stone> ")
        << "the tool window has its own flag";

    // One purchase on one row clears the flag, and every row must be redrawn: the others would
    // otherwise go on showing "Free".
    Click(CharacterRow(GameParamType::Health).PurchaseButton());
    EXPECT_FALSE(TheGame()->Flags.Has(GameFlag::FreeSkillUpgrade));
    EXPECT_EQ(TheGame()->Player()->GetParam(GameParamType::Health)->Level(), 2);
    for (const auto& row : window->Rows()) {
        EXPECT_NE(row->PriceText(), "Free");
        EXPECT_FALSE(row->PurchaseButton()->Interactable());
    }
    window->Close();

    TheGame()->Flags.Set(GameFlag::FreeToolUpgrade);
    auto* tools = GameUI::Get<UpgradeToolsWindow>();
    tools->Open();
    UpgradeToolUI& gun = ToolRow(MiningToolType::None);
    EXPECT_EQ(gun.PriceText(), "Free");
    Click(gun.PurchaseButton());
    EXPECT_EQ(ToolLevel(GameParamType::WeaponUpgradeLevel), 2);
    EXPECT_FALSE(TheGame()->Flags.Has(GameFlag::FreeToolUpgrade));
    EXPECT_EQ(ToolRow(MiningToolType::Pick).PriceText(), "10<sprite name=Wood> 15<sprite name=Stone> ");
}

TEST_F(UpgradeStationsTest, RowsStopAtTheirLastStep) {
    // Leadership's price allows 8 purchases; the pickaxe has 3 steps.
    SetStock(GameParamType::Soft, 10000.0f);
    auto* window = GameUI::Get<UpgradeParamWindow>();
    window->Open();
    UpgradeParamUI& leadership = CharacterRow(GameParamType::Leadership);
    for (int bought = 0; bought < 8; ++bought) {
        ASSERT_TRUE(leadership.PurchaseButton()->Interactable()) << bought;
        Click(leadership.PurchaseButton());
    }
    // Leadership starts at 2 and gains 1 per purchase, so eight purchases end at 10.
    EXPECT_EQ(leadership.IncreaseText(), "Max    10");
    EXPECT_EQ(leadership.PriceText(), "Coming soon");
    EXPECT_FALSE(leadership.PurchaseButton()->Interactable());
    const float left = Stock(GameParamType::Soft);
    // SimulateClick reaches the row although the button is off, so this checks that the row itself
    // refuses to sell past the last step.
    leadership.PurchaseButton()->SimulateClick();
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), left);
    window->Close();

    // Ample stock of all three resources, so that only the end of the steps can stop the pickaxe.
    SetStock(GameParamType::Wood, 1000.0f);
    SetStock(GameParamType::Stone, 1000.0f);
    SetStock(GameParamType::Iron, 1000.0f);
    GameUI::Get<UpgradeToolsWindow>()->Open();
    UpgradeToolUI& pick = ToolRow(MiningToolType::Pick);
    EXPECT_EQ(pick.IconName(), "Pick-2");
    for (int bought = 0; bought < 3; ++bought) {
        Click(pick.PurchaseButton());
    }
    // Level 1 plus three purchases. The loop does not check the button, so a refused click would
    // show up here.
    EXPECT_EQ(ToolLevel(GameParamType::PickUpgradeLevel), 4);
    EXPECT_EQ(pick.IncreaseText(), "Max");
    EXPECT_EQ(pick.PriceText(), "Coming soon");
    EXPECT_FALSE(pick.PurchaseButton()->Interactable());
}

}  // namespace
