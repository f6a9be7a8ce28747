// The tabbed upgrade window on the restaurant's map, played headless: the training place there opens it
// on its player tab; the restaurant tab sells the stations' capacity and the waiter for money it re-checks
// at the click; buying the waiter turns the camera to the post, builds it and gives the window and
// steering back, and a level change in the middle of that gives them back at once.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Templates.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/ui/GameUI.h"
#include "game/core/BalanceAccess.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/windows/UpgradeParamWindow.h"
#include "game/presentation/windows/UpgradeWindow.h"
#include "game/presentation/windows/tabs/UpgradeCafeTabContent.h"
#include "game/presentation/windows/tabs/UpgradePlayerTabContent.h"
#include "game/session/GameCamera.h"
#include "game/session/GameRestaurantUpgrades.h"
#include "game/session/GameUpgradeShop.h"
#include "game/session/InputModel.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "tools/autoplay/GameSession.h"

namespace {

using namespace Game::Scripts;
using GameSessionSupport::GameSession;
using GeneralTools::UI::GameUI;

// Bounds the purchase and the walk of the first test. The other tests open the window from code
// and need no walking.
constexpr float LIMIT = 60.0f;

// Runs each test on the restaurant's map and counts two kinds of application events while it
// plays. ComingSoonTest derives from it, so its cases get the same started game and helpers.
class UpgradeWindowTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGameOn("restaurant");
        ASSERT_TRUE(Loaded());
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed. Subscribing after the load keeps events raised while loading out of the
        // counts.
        _bus = GeneralTools::AppEventsProvider::Action().Add(
            [this](const GeneralTools::AppEvent& event, const GeneralTools::AppEventParameters&) {
                if (event.Is(GameEvents::UpgradePoint)) {
                    ++_pointUpgrades;
                }
                if (event.Is(GameEvents::OpenUpgradeWindow)) {
                    ++_openings;
                }
            });
    }
    void TearDown() override { GeneralTools::AppEventsProvider::Action().Remove(_bus); }

    // EXPECT is used because ASSERT cannot be used in a function that returns a value.
    static UpgradeWindow& Window() {
        auto* window = GameUI::Get<UpgradeWindow>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static UpgradeCafeTabContent& Cafe() { return *Window().Content<UpgradeCafeTabContent>(); }
    static UpgradePlayerTabContent& PlayerTab() { return *Window().Content<UpgradePlayerTabContent>(); }

    // Empties the stock first, so the result is exactly the given amount. With 100 in stock,
    // SetMoney(10) spends 100 and then adds 10.
    static void SetMoney(float money) {
        TheGame()->SpendMoney(Stock(GameParamType::Soft));
        TheGame()->AddMoney(money);
    }
    static InputState Steering() { return GeneralTools::Model::Models::Get<InputModel>()->State(); }
    // Whether the window's object is active, which is separate from IsOpened(). The waiter
    // purchase hides the window this way and shows it again at the end.
    static bool WindowShown() { return Window().Owner()->ActiveSelf(); }
    // The transform the follow camera is attached to. Tests compare it by address with PostView()
    // and PlayerView(), so a camera still travelling towards its target already counts as turned.
    static Engine::Transform* CameraTarget() { return GameCamera::Instance()->FollowCamera()->Follow(); }
    static Engine::Transform* PostView() { return Station(PointType::Waiter).View()->GetTransform(); }
    static Engine::Transform* PlayerView() { return TheGame()->Player()->View()->CachedTransform(); }
    static Engine::Color TabColor(const BaseTab& tab) {
        return tab.TabButton()->Owner()->GetComponent<Engine::UiImage>()->GetColor();
    }
    static size_t Waiters() { return TheGame()->SupportContainer()->GetUnitsByType(UnitType::Waiter).size(); }

    // The row of the restaurant tab of that name.
    static UpgradePointParamUI& StationRow(const std::string& name) {
        // Rows are told apart by the name they display, so changing such a name in the balance
        // means changing it in the tests too.
        for (const auto& row : Cafe().PointItems()) {
            if (row->NameText() == name) {
                return *row;
            }
        }
        throw std::runtime_error("no station row " + name);
    }
    static PurchaseWaiterUI& WaiterRow() {
        // Use this only while the post is unbuilt. Once a level change has rebuilt the tab with
        // the post standing, the list is empty and front() has nothing to return.
        EXPECT_FALSE(Cafe().WaitersItems().empty()) << "the unbuilt waiter post has its row";
        return *Cafe().WaitersItems().front();
    }
    // A click as the player's finger gives it: refused while the button is off.
    static void Click(Plugins::GeneralTools::Scripts::UI::BaseButton* button) {
        ASSERT_NE(button, nullptr);
        button->ToolkitButton()->Press();
    }
    // A click that reaches the row whatever the button shows (the state may have changed since the last
    // redraw): the row must check again.
    static void ClickStale(Plugins::GeneralTools::Scripts::UI::BaseButton* button) {
        ASSERT_NE(button, nullptr);
        button->SimulateClick();
    }
    static int StationLevel(PointType type, GameParamType param) {
        return Station(type).GetParam(param)->Level();
    }

    // Opens the window on the restaurant tab.
    void OpenCafe() {
        Window().Open();
        RunSeconds(0.5f);
        // Opening selects tab 0, the player's, so the restaurant tab at index 1 has to be chosen
        // explicitly.
        Window().TabWindows().front()->Tabs()[1]->Select();
    }

    // Opens the window with that much money and buys the waiter.
    void BuyWaiter() {
        // Far more than the first waiter's price of 50. The function returns right after the
        // click, when the purchase sequence has only begun; callers advance time themselves.
        SetMoney(500.0f);
        OpenCafe();
        Click(WaiterRow().PurchaseButton());
    }

    // Kept only so that TearDown can remove the handler.
    GeneralTools::AppEventsProvider::ActionEvent::Id _bus = 0;
    // Counts purchases, not stations: the spawn delay row raises two stations and still adds one.
    int _pointUpgrades = 0;
    int _openings = 0;
};

TEST_F(UpgradeWindowTest, TheTrainingPlaceOpensTheWindowOnItsFirstTab) {
    TheGame()->AddResource(GameParamType::Wood, 100.0f);
    BasePointModel& training = Station(PointType::UpgradePlayer);
    ASSERT_TRUE(BuyStation(training, LIMIT));
    ASSERT_TRUE(Window().Started());
    ASSERT_TRUE(WalkTo(StationPadPosition(training), 0.3f, LIMIT));
    EXPECT_TRUE(Window().IsOpened()) << "lifting the finger on the pad opens the tabbed window";
    // The training place of the first region opens this window instead. On this map only the
    // tabbed one may open.
    EXPECT_FALSE(GameUI::Get<UpgradeParamWindow>()->IsOpened());
    EXPECT_EQ(Steering(), InputState::Pause);
    // One visit raises the opening event exactly once.
    EXPECT_EQ(_openings, 1);

    // The first tab is selected: its panel shows, the other hides, the buttons take their colours.
    const TabWindow& tabs = *Window().TabWindows().front();
    // Fatal because the next lines index both tabs.
    ASSERT_EQ(tabs.Tabs().size(), 2u);
    const BaseTab& first = *tabs.Tabs()[0];
    const BaseTab& second = *tabs.Tabs()[1];
    EXPECT_TRUE(first.Content()->Owner()->ActiveSelf());
    EXPECT_FALSE(second.Content()->Owner()->ActiveSelf());
    EXPECT_NE(TabColor(first), TabColor(second));
    // The content looked up by type must be the very object that the first tab shows.
    EXPECT_EQ(&PlayerTab(), first.Content());
    // The player has more than four parameters: four live rows, in its configuration's order.
    ASSERT_EQ(PlayerTab().Items().size(), 4u);
    EXPECT_EQ(PlayerTab().Items()[0]->UpgradeParam()->Type(), GameParamType::Speed);

    // The other tab's button selects it.
    Click(second.TabButton());
    EXPECT_FALSE(first.Content()->Owner()->ActiveSelf());
    EXPECT_TRUE(second.Content()->Owner()->ActiveSelf());
    Window().Close();
    RunSeconds(0.5f);
    EXPECT_EQ(Steering(), InputState::Play);
}

// Walks one row through three situations: never affordable, affordable when drawn but not at the
// click, and affordable at both. A second row then shows one payment raising two stations.
TEST_F(UpgradeWindowTest, AStationRowRaisesEveryStationOfItsProgressionForMoneyItReChecksAtTheClick) {
    UpgradePointParamUI& kitchen = StationRow("Kitchen capacity");
    EXPECT_EQ(kitchen.Points().size(), 1u);
    // One short of the price of 30.
    SetMoney(29.0f);
    OpenCafe();
    EXPECT_EQ(kitchen.PriceText(), "30 <sprite name=Soft>");
    EXPECT_EQ(kitchen.LevelText(), "Level 1");
    EXPECT_EQ(kitchen.IncreaseText(),
              "increase  <size=110%>4</size>  <size=120%><color=#0aba27>+2</color></size>");
    EXPECT_FALSE(kitchen.Purchasable());
    // The first click stops at the button, which is off. The second bypasses the button, so the
    // row's own check has to refuse it.
    Click(kitchen.PurchaseButton());
    ClickStale(kitchen.PurchaseButton());
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 29.0f) << "a click it cannot pay for takes nothing";
    EXPECT_EQ(StationLevel(PointType::Cook, GameParamType::Capacity), 1);
    EXPECT_EQ(_pointUpgrades, 0);

    // Shown as affordable, then the stock falls before the click: still nothing.
    SetMoney(100.0f);
    // Redraws the row for the new stock; SetMoney only changes the amount.
    kitchen.UpdateItem();
    ASSERT_TRUE(kitchen.Purchasable());
    SetMoney(10.0f);
    ClickStale(kitchen.PurchaseButton());
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 10.0f);
    EXPECT_EQ(StationLevel(PointType::Cook, GameParamType::Capacity), 1);

    SetMoney(100.0f);
    kitchen.UpdateItem();
    Click(kitchen.PurchaseButton());
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 70.0f);
    EXPECT_EQ(StationLevel(PointType::Cook, GameParamType::Capacity), 2);
    // The base capacity 4 plus the step of 2 that the row announced.
    EXPECT_FLOAT_EQ(Station(PointType::Cook).GetParam(GameParamType::Capacity)->Value(), 6.0f);
    EXPECT_EQ(StationLevel(PointType::Fisherman, GameParamType::Capacity), 1)
        << "the fisherman has its own row";
    EXPECT_EQ(kitchen.LevelText(), "Level 2");
    EXPECT_EQ(kitchen.PriceText(), "50 <sprite name=Soft>");
    EXPECT_EQ(_pointUpgrades, 1);

    // The spawn delay's row lists both stations and raises them together.
    UpgradePointParamUI& delay = StationRow("Restaurant spawn delay");
    EXPECT_EQ(delay.Points().size(), 2u);
    Click(delay.PurchaseButton());
    // 70 less 30: the price is taken once, although two stations are raised.
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 40.0f);
    EXPECT_EQ(StationLevel(PointType::Fisherman, GameParamType::SpawnDelay), 2);
    EXPECT_EQ(StationLevel(PointType::Cook, GameParamType::SpawnDelay), 2);
    EXPECT_NEAR(Station(PointType::Fisherman).GetParam(GameParamType::SpawnDelay)->Value(), 0.8f, 1e-5f);
    EXPECT_EQ(_pointUpgrades, 2);
}

TEST_F(UpgradeWindowTest, TheWaiterIsBuiltAtOneAndAHalfSecondsAndWindowAndInputComeBackAtFour) {
    SetMoney(40.0f);
    OpenCafe();
    EXPECT_EQ(WaiterRow().PriceText(), "50 <sprite name=Soft>");
    ClickStale(WaiterRow().PurchaseButton());
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 40.0f) << "refused: the first waiter costs 50";
    // A refused click must not start the sequence, which would hide the window and move the camera
    // for nothing.
    EXPECT_FALSE(Cafe().PlaysPurchase());

    SetMoney(500.0f);
    WaiterRow().UpdateItem();
    Click(WaiterRow().PurchaseButton());
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 450.0f);
    EXPECT_FALSE(WaiterRow().Owner()->ActiveSelf()) << "the bought row hides";
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Steering(), InputState::Pause);
    BasePointModel& post = Station(PointType::Waiter);

    RunSeconds(1.4f);
    EXPECT_FALSE(post.Builded());
    EXPECT_EQ(CameraTarget(), PostView()) << "the camera turns to the post at 0.5 s";
    RunSeconds(0.2f);
    EXPECT_TRUE(post.Builded()) << "built at 1.5 s";
    RunSeconds(1.8f);
    EXPECT_EQ(CameraTarget(), PostView());
    RunSeconds(0.2f);
    EXPECT_EQ(CameraTarget(), PlayerView()) << "back on the player at 3.5 s";
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Steering(), InputState::Pause);
    RunSeconds(0.6f);
    EXPECT_TRUE(WindowShown()) << "the window and input come back at 4 s";
    EXPECT_TRUE(Window().IsOpened());
    EXPECT_EQ(Steering(), InputState::Play);
    // This count is compared with the balance's list of waiter prices, so it also decides when
    // there is no further waiter to sell.
    EXPECT_EQ(TheGame()->CurrentData->GetParam(GameParamType::WaiterPurchased, true)->IntValue(), 1);
    EXPECT_EQ(Waiters(), 1u);
}

TEST_F(UpgradeWindowTest, ALevelChangeDuringTheWaiterPurchaseGivesInputAndTheWindowBack) {
    BuyWaiter();
    // At 0.7 s the camera has turned to the post but the post is not built yet, so the level
    // change has to undo the one and still deliver the other.
    RunSeconds(0.7f);
    ASSERT_TRUE(Cafe().PlaysPurchase());
    ASSERT_EQ(Steering(), InputState::Pause);
    ASSERT_FALSE(WindowShown());
    TheGame()->LoadNexLevel();
    // No frame runs between the level change and these checks, so the sequence must be ended
    // within the call itself.
    EXPECT_FALSE(Cafe().PlaysPurchase());
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(CameraTarget(), PlayerView());
    // Nothing of the old sequence runs on: input stays on, the window stays, one waiter for one purchase.
    for (int i = 0; i < 10; ++i) {
        RunSeconds(0.5f);
        EXPECT_EQ(Steering(), InputState::Play);
        EXPECT_EQ(CameraTarget(), PlayerView());
    }
    EXPECT_TRUE(Station(PointType::Waiter).Builded()) << "the post that was paid for stands";
    EXPECT_EQ(Waiters(), 1u);
    EXPECT_TRUE(Cafe().WaitersItems().empty()) << "a built post sells nothing";
}

TEST_F(UpgradeWindowTest, APlayerWithTwoParametersGetsTwoLiveRowsAndTwoComingSoon) {
    // A reference to the shared balance, so the cut is seen by whatever reads it next. It has to
    // come before StartMe, which fills the rows of the new window.
    auto& configs = GeneralTools::Tools::SingletonDataAsset<GameBalance>::Instance()->UnitConfigs;
    for (UnitConfig& config : configs) {
        if (config.UnitType == UnitType::Player) {
            // The player's list has more than four entries, so this keeps the first two and drops
            // the rest.
            config.ParamConfigs.resize(2);
        }
    }
    // The game's own window was started with the full list, so a separate copy is made from the
    // template and started by hand with its own shop objects.
    Engine::SceneObject* copy = Engine::Templates::Instantiate("UI/UpgradeWindow", GameUI::Root());
    ASSERT_NE(copy, nullptr);
    auto* window = copy->GetComponent<UpgradeWindow>();
    window->StartMe(std::make_shared<GameUpgradeShop>(), std::make_shared<GameRestaurantUpgrades>());
    const auto& tab = *window->Content<UpgradePlayerTabContent>();
    // Rows() holds all four places, while Items() holds only those bound to a parameter.
    ASSERT_EQ(tab.Rows().size(), 4u);
    ASSERT_EQ(tab.Items().size(), 2u);
    // Relies on the player's configuration being the first in the list.
    EXPECT_EQ(tab.Items()[1]->UpgradeParam()->Type(), configs.front().ParamConfigs[1].ParamType);
    EXPECT_EQ(tab.Rows()[2]->NameText(), "Coming soon");
    EXPECT_EQ(tab.Rows()[3]->PriceText(), "Coming soon");
}

// Rows that have nothing to sell say "Coming soon" and keep their button off; a click takes nothing.
struct RowState {
    std::string Price;
    // The button is on, the row thinks it can be bought, or a click took money.
    bool Sells = false;
};

// One way of leaving a row with nothing to sell. The name becomes part of the gtest name, so it
// must be unique and free of spaces and punctuation.
struct ComingSoonCase {
    std::string Name;
    // Prepares the balance or the region, then binds a fresh row and clicks it.
    std::function<RowState()> BindRow;
};

class ComingSoonTest : public UpgradeWindowTest, public testing::WithParamInterface<ComingSoonCase> {};

// Writable access for the cases that change prices before they bind a row.
GameBalance& Balance() {
    return *GeneralTools::Tools::SingletonDataAsset<GameBalance>::Instance();
}
// Finds the entry for the parameter itself. Its price is an entry of its own in the same list,
// such as CapacityPrice for Capacity. A type without an entry throws, which keeps a mistyped case
// from passing as "Coming soon".
const PointProgression* ProgressionOf(GameParamType type) {
    for (const PointProgression& row : CurrentBalance().PointProgressions) {
        if (row.Param.Param == type) {
            return &row;
        }
    }
    throw std::runtime_error("no progression");
}

// Serves both kinds of row, as they share the names of the calls used here.
template <class TRow>
RowState ClickFresh(TRow& row) {
    // The text and the button are read before the click, which may redraw the row.
    RowState state{row.PriceText(), row.PurchaseButton()->Interactable() || row.Purchasable()};
    const float before = GameSession::Stock(GameParamType::Soft);
    row.PurchaseButton()->SimulateClick();
    // A change in stock counts as a sale even when the button and Purchasable() both said no.
    state.Sells = state.Sells || GameSession::Stock(GameParamType::Soft) != before;
    return state;
}
// A station row of a fresh pooled view, for the station's parameter of that type (null when the
// parameter is not asked for).
RowState StationRow(GameParamType progression, PointType station, std::optional<GameParamType> param) {
    auto* row = GeneralTools::Pooling::Pool::Pop<UpgradePointParamUI>(nullptr);
    BasePointModel& point = GameSession::Station(station);
    row->Init(std::make_shared<GameUpgradeShop>(), std::make_shared<GameRestaurantUpgrades>(),
              ProgressionOf(progression), param ? point.GetParam(*param, 0.0f, true) : nullptr,
              {StationKey{station, point.ID()}});
    return ClickFresh(*row);
}
RowState WaiterRow(std::optional<StationKey> post) {
    auto* row = GeneralTools::Pooling::Pool::Pop<PurchaseWaiterUI>(nullptr);
    row->Init(std::make_shared<GameUpgradeShop>(), std::make_shared<GameRestaurantUpgrades>(), post);
    return ClickFresh(*row);
}

// Written out by type and number because this constant is set up before any game is running that
// could be asked for the post.
const StationKey POST{PointType::Waiter, 1};

TEST_P(ComingSoonTest, SaysComingSoonWithTheButtonOff) {
    // Enough money that a button which is off cannot be explained by a lack of funds.
    SetMoney(10000.0f);
    const RowState row = GetParam().BindRow();
    EXPECT_EQ(row.Price, "Coming soon");
    EXPECT_FALSE(row.Sells);
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 10000.0f);
}

// The cases are built when the tests are registered, before any game exists. The preparation
// therefore sits in lambdas, which the test body calls once SetUp has started the game.
INSTANTIATE_TEST_SUITE_P(
    Rows, ComingSoonTest,
    testing::Values(
        ComingSoonCase{"EveryWaiterPriceBought",
                       [] {
                           // With n prices, the purchases so far use entries 0 to n-1. A count of
                           // n points past the last one, so no price is left.
                           GameSession::TheGame()
                               ->CurrentData->GetParam(GameParamType::WaiterPurchased, true)
                               ->SetValue(static_cast<float>(CurrentBalance().WaitersPrice.size()));
                           return WaiterRow(POST);
                       }},
        ComingSoonCase{"NoWaiterPrices",
                       [] {
                           Balance().WaitersPrice.clear();
                           return WaiterRow(POST);
                       }},
        ComingSoonCase{"NoWaiterPost", [] { return WaiterRow(std::nullopt); }},
        ComingSoonCase{"WaiterPostBuiltAlready",
                       [] {
                           // Builds the post directly, without a purchase, so the count of bought
                           // waiters plays no part in the result.
                           GameSession::Station(PointType::Waiter).BuildPoint();
                           return WaiterRow(POST);
                       }},
        // No capacity price is listed for the delivery.
        ComingSoonCase{
            "NoPriceProgressionForTheStation",
            [] { return StationRow(GameParamType::Capacity, PointType::Delivery, GameParamType::Capacity); }},
        ComingSoonCase{"ParameterWithoutAPrice",
                       [] {
                           // MaxHealth has a progression, or the lookup would throw, but no price
                           // to go with it.
                           return StationRow(GameParamType::MaxHealth, PointType::Fisherman,
                                             GameParamType::MaxHealth);
                       }},
        ComingSoonCase{"PriceWithMaxLevelZero",
                       [] {
                           for (PointProgression& row : Balance().PointProgressions) {
                               if (row.Param.Param == GameParamType::CapacityPrice) {
                                   // The price entry stays in the list but allows no level, which
                                   // must read the same as having no price.
                                   row.Param.MaxLevel = 0;
                               }
                           }
                           return StationRow(GameParamType::Capacity, PointType::Fisherman,
                                             GameParamType::Capacity);
                       }},
        ComingSoonCase{
            "NoParameter",
            [] { return StationRow(GameParamType::Capacity, PointType::Fisherman, std::nullopt); }}),
    [](const testing::TestParamInfo<ComingSoonCase>& info) { return info.param.Name; });

}  // namespace
