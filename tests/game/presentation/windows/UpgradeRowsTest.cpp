// The rows of the upgrade windows built from their templates over a shop the test controls: the texts of
// the increase, the steps up to the maximum and purchases paid in full or not at all.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Templates.h"
#include "engine/core/Log.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/enums/ToolLevelParam.h"
#include "game/presentation/windows/UpgradeParamUI.h"
#include "game/presentation/windows/UpgradeParamUIElement.h"
#include "game/presentation/windows/UpgradeToolUI.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using Game::Scripts::GameBalance;
using Game::Scripts::GameFlag;
using Game::Scripts::GameParam;
using Game::Scripts::GameParamType;
using Game::Scripts::MathProgression;
using Game::Scripts::MiningToolType;
using Game::Scripts::ResourceValue;
using Game::Scripts::ToolUpgradeConfig;
using Game::Scripts::ToolUpgradeData;
using Game::Scripts::UpgradeParamUI;
using Game::Scripts::UpgradeParamUIElement;
using Game::Scripts::UpgradeToolUI;

// A stock, flags and parameters kept in maps; the player's value at a level is a table of the test.
class FakeShop final : public Game::Scripts::IUpgradeShop {
public:
    // Types not set read as 0, because operator[] inserts a zero on first access.
    std::map<GameParamType, float> Stock;
    // Keyed by parameter and level; a level the test leaves out reads as 0.
    std::map<std::pair<GameParamType, int>, double> Values;
    std::int32_t Flags = 0;

    std::shared_ptr<GameParam> RegionParam(GameParamType type) override { return Find(_region, type); }
    bool IsEnough(GameParamType type, float amount) override { return Stock[type] >= amount; }
    // Checks the whole cost before taking anything, so a refusal leaves the stock untouched. With
    // 30 wood and 9 stone against a cost of 30 and 10, the stone fails and the wood stays at 30.
    // An empty cost succeeds and takes nothing.
    bool SpendAll(const std::vector<ResourceValue>& cost) override {
        for (const ResourceValue& item : cost) {
            if (!IsEnough(item.ResourceType, static_cast<float>(item.Value))) {
                return false;
            }
        }
        for (const ResourceValue& item : cost) {
            Stock[item.ResourceType] -= static_cast<float>(item.Value);
        }
        return true;
    }
    bool HasFlag(GameFlag flag) override { return (Flags & static_cast<std::int32_t>(flag)) != 0; }
    void ClearFlag(GameFlag flag) override { Flags &= ~static_cast<std::int32_t>(flag); }
    std::shared_ptr<GameParam> PlayerParam(GameParamType type) override { return Find(_player, type); }
    double PlayerParamValue(GameParamType type, int level) override { return Values[{type, level}]; }
    // Raises the level only; payment goes through SpendAll separately.
    void UpgradePlayerParam(GameParamType type) override { PlayerParam(type)->IncLevel(); }
    // A tool's level is kept as a region parameter, not a player one, so tests read it back
    // through RegionParam.
    void UpgradeTools(MiningToolType tool) override {
        RegionParam(Game::Scripts::ToolLevelParam(tool))->IncLevel();
    }
    void InputOn() override {}
    void InputOff() override {}

private:
    // Creates the parameter on first request and hands out the same shared object afterwards, so a
    // level raised by a purchase is seen by both the row and the test.
    static std::shared_ptr<GameParam> Find(std::map<GameParamType, std::shared_ptr<GameParam>>& params,
                                           GameParamType type) {
        auto& param = params[type];
        if (!param) {
            param = std::make_shared<GameParam>(type);
        }
        return param;
    }
    // Two maps, so the same type can hold separate levels for the region and the player.
    std::map<GameParamType, std::shared_ptr<GameParam>> _region;
    std::map<GameParamType, std::shared_ptr<GameParam>> _player;
};

// Builds rows from their templates under the fixture's root and connects them to a new FakeShop
// for each test. Stock, values, flags and price progressions have to be set before a row is
// created, since the tests read its texts straight after Init; a later change to the shop needs a
// redraw.
class UpgradeRowsTest : public FrontierTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_NE(GameBalance::Instance(), nullptr);
        _shop = std::make_shared<FakeShop>();
    }

    // gtest's ASSERT macros can't be used in a function that returns a value, hence EXPECT_NE
    // here. The template must carry a TRow component on its top object.
    template <class TRow>
    TRow& Row(const std::string& name) {
        Engine::SceneObject* object = Engine::Templates::Instantiate("UI/" + name, _root->GetTransform());
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<TRow>();
    }

    UpgradeParamUI& CharacterRow(GameParamType param) {
        auto& row = Row<UpgradeParamUI>("UpgradeParamUI");
        row.Init(_shop, _shop->PlayerParam(param));
        RedrawOnPurchase(row);
        return row;
    }

    UpgradeToolUI& ToolRow(ToolUpgradeConfig config) {
        auto& row = Row<UpgradeToolUI>("UpgradeToolUI");
        row.Init(_shop, config);
        RedrawOnPurchase(row);
        return row;
    }

    // What the window does after every purchase.
    template <class TRow>
    static void RedrawOnPurchase(TRow& row) {
        // The handler holds a reference to the row, so the row must stay alive for as long as the
        // event can fire.
        row.OnPurchase.Add([&row] { row.UpdateItem(); });
    }

    // Replaces the price's entry in the shared GameBalance instance; a type with no entry changes
    // nothing. A step costs base plus added for each step already bought, so 40, 10 and 3 sell at
    // 40, 50 and 60 and then stop.
    static void SetPriceProgression(GameParamType price, float base, float added, int maxLevel) {
        for (MathProgression& row : GameBalance::Instance()->PlayerProgressions) {
            if (row.Param == price) {
                row = MathProgression{price, base, added, maxLevel};
            }
        }
    }

    static void Click(UpgradeParamUI& row) { row.PurchaseButton()->ToolkitButton()->Press(); }
    static void Click(UpgradeToolUI& row) { row.PurchaseButton()->ToolkitButton()->Press(); }

    std::shared_ptr<FakeShop> _shop;
};

TEST_F(UpgradeRowsTest, TheIncreaseIsRoundedToTwoDecimalsExceptForTheCapacity) {
    struct Case {
        GameParamType Param;
        double Now;
        double Next;
        const char* NowText;
        const char* StepText;
    };
    // The step is rounded from the raw difference, not from the rounded values: 4.8888 - 4.4444 =
    // 0.4444 shows 0.44, where 4.89 - 4.44 would give 0.45. 1.005 is stored as a double just under
    // that value, so it rounds down to 1, and trailing zeros are dropped. Capacity keeps its three
    // decimals.
    const Case cases[] = {
        {GameParamType::Speed, 4.4444, 4.8888, "4.44", "0.44"},
        {GameParamType::Health, 20.0, 25.0, "20", "5"},
        {GameParamType::Agility, 1.005, 2.5, "1", "1.5"},
        {GameParamType::Capacity, 10.125, 12.5, "10.125", "2.375"},
    };
    for (const Case& expected : cases) {
        // A new parameter starts at level 1, so the row compares levels 1 and 2.
        _shop->Values[{expected.Param, 1}] = expected.Now;
        _shop->Values[{expected.Param, 2}] = expected.Next;
        const UpgradeParamUI& row = CharacterRow(expected.Param);
        EXPECT_EQ(row.IncreaseText(), std::string("increase  <size=110%>") + expected.NowText +
                                          "</size>  <size=120%><color=#0aba27>+" + expected.StepText +
                                          "</color></size>")
            << row.NameText();
    }
}

TEST_F(UpgradeRowsTest, ACharacterRowSellsItsStepsUpToTheLastThenShowsTheMaximum) {
    SetPriceProgression(GameParamType::HealthPrice, 40, 10, 3);
    _shop->Stock[GameParamType::Soft] = 1000;
    // Three purchases lead from level 1 to level 4, whose value the maximum text shows; without
    // this entry the shop would report 0.
    _shop->Values[{GameParamType::Health, 4}] = 35;
    UpgradeParamUI& row = CharacterRow(GameParamType::Health);
    const char* prices[] = {"40<sprite name=Soft>", "50<sprite name=Soft>", "60<sprite name=Soft>"};
    for (int bought = 0; bought < 3; ++bought) {
        EXPECT_EQ(row.PriceText(), prices[bought]);
        EXPECT_EQ(row.LevelText(), "Level " + std::to_string(bought + 1));
        // Each click pays and raises the level, and the redraw on purchase brings up the next
        // price for the following pass.
        Click(row);
    }
    EXPECT_FLOAT_EQ(_shop->Stock[GameParamType::Soft], 850.0f);
    EXPECT_EQ(_shop->PlayerParam(GameParamType::Health)->Level(), 4);
    EXPECT_EQ(row.IncreaseText(), "Max    35");
    EXPECT_EQ(row.PriceText(), "Coming soon");
    EXPECT_FALSE(row.PurchaseButton()->Interactable());

    // A price with no steps is at its maximum at once.
    SetPriceProgression(GameParamType::SpeedPrice, 10, 5, 0);
    UpgradeParamUI& speed = CharacterRow(GameParamType::Speed);
    EXPECT_GE(speed.ProgressValue(), 1.0f);
    EXPECT_EQ(speed.PriceText(), "Coming soon");
    EXPECT_FALSE(speed.PurchaseButton()->Interactable());
}

TEST_F(UpgradeRowsTest, AToolStepIsSoldOnlyWhenEveryItemOfItsCostIsCovered) {
    // Two steps: the first costs two kinds of resource, the second one. The tool starts at level
    // 1, so buying both ends at level 3.
    const ToolUpgradeConfig axe{MiningToolType::Axe,
                                {ToolUpgradeData{{}, {{GameParamType::Wood, 30}, {GameParamType::Stone, 10}}},
                                 ToolUpgradeData{{}, {{GameParamType::Iron, 5}}}}};
    _shop->Stock[GameParamType::Wood] = 30;
    _shop->Stock[GameParamType::Stone] = 9;
    UpgradeToolUI& row = ToolRow(axe);
    EXPECT_EQ(row.NameText(), "Upgrade axe");
    EXPECT_EQ(row.IncreaseText(), "Power +1");
    EXPECT_EQ(row.PriceText(), "30<sprite name=Wood> 10<sprite name=Stone> ");
    EXPECT_EQ(row.IconName(), "Axe-2");
    EXPECT_FALSE(row.PurchaseButton()->Interactable()) << "the stone is short";

    _shop->Stock[GameParamType::Stone] = 10;
    // The fake shop announces no stock changes, so the row has to be redrawn by hand before its
    // button reflects the new stone.
    row.UpdateItem();
    Click(row);
    EXPECT_FLOAT_EQ(_shop->Stock[GameParamType::Wood], 0.0f);
    EXPECT_FLOAT_EQ(_shop->Stock[GameParamType::Stone], 0.0f);
    EXPECT_EQ(row.PriceText(), "5<sprite name=Iron> ");

    _shop->Stock[GameParamType::Iron] = 5;
    row.UpdateItem();
    Click(row);
    EXPECT_EQ(_shop->RegionParam(GameParamType::AxeUpgradeLevel)->Level(), 3);
    EXPECT_EQ(row.IncreaseText(), "Max");
    EXPECT_EQ(row.PriceText(), "Coming soon");
    EXPECT_FALSE(row.PurchaseButton()->Interactable());

    // A tool without steps is at its maximum at once.
    const UpgradeToolUI& gun = ToolRow(ToolUpgradeConfig{MiningToolType::None, {}});
    EXPECT_EQ(gun.PriceText(), "Coming soon");
    EXPECT_FALSE(gun.PurchaseButton()->Interactable());
}

TEST_F(UpgradeRowsTest, ARowOfAToolWithoutLevelsIsLoggedAndHidden) {
    // Capturing has to begin before the row is built, as the error is logged during its Init.
    Engine::LogCapture log;
    const UpgradeToolUI& rod = ToolRow(ToolUpgradeConfig{MiningToolType::FishingRod, {ToolUpgradeData{}}});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No upgrade row for the tool FishingRod"));
    EXPECT_FALSE(rod.Owner()->ActiveSelf());
}

// The tabbed window's player tab binds four rows; those beyond the player's parameters have none.
TEST_F(UpgradeRowsTest, ACharacterRowWithoutAParameterSaysComingSoonAndHasNoButton) {
    auto& row = Row<UpgradeParamUI>("UpgradeParamUI");
    row.Init(_shop, nullptr);
    EXPECT_EQ(row.NameText(), "Coming soon");
    EXPECT_EQ(row.IncreaseText(), "Coming soon");
    EXPECT_EQ(row.PriceText(), "Coming soon");
    // Here the button's object itself is switched off; the tests of a row at its maximum check
    // only that the button isn't interactable.
    EXPECT_FALSE(row.PurchaseButton()->Owner()->ActiveSelf());
    EXPECT_FALSE(row.Purchasable());
}

// The plain character row: its description, money only (a free step is not offered), up to its last step.
TEST_F(UpgradeRowsTest, APlainCharacterRowSellsForMoneyOnlyUpToItsLastStep) {
    // Two steps, at 15 and 25. A stock of 20 covers the first and leaves 5, too little for the
    // second.
    SetPriceProgression(GameParamType::SpeedPrice, 15, 10, 2);
    _shop->Values[{GameParamType::Speed, 1}] = 4.0;
    _shop->Values[{GameParamType::Speed, 2}] = 4.444;
    _shop->Stock[GameParamType::Soft] = 20;
    _shop->Flags = static_cast<std::int32_t>(GameFlag::FreeSkillUpgrade);
    auto& row = Row<UpgradeParamUIElement>("UpgradeParamUIElement");
    row.Init(_shop, _shop->PlayerParam(GameParamType::Speed));
    row.OnPurchase.Add([&row] { row.Redraw(); });
    EXPECT_EQ(row.NameText(), "Speed");
    EXPECT_EQ(row.DescriptionText(), "Walk faster");
    EXPECT_EQ(row.IncreaseText(), "increase 4 <color=green>+0.44</color>");
    EXPECT_EQ(row.LevelText(), "Level 1");
    EXPECT_EQ(row.PriceText(), "15<sprite name=Soft>");

    row.PurchaseButton()->ToolkitButton()->Press();
    EXPECT_FLOAT_EQ(_shop->Stock[GameParamType::Soft], 5.0f) << "paid although the free flag is set";
    EXPECT_EQ(_shop->PlayerParam(GameParamType::Speed)->Level(), 2);
    EXPECT_TRUE(
        GeneralTools::AppEventsProvider::LastEvent().first.Is(Game::Scripts::GameEvents::UpgradeSkill));
    EXPECT_EQ(row.PriceText(), "25<sprite name=Soft>");
    // Not covered: refused, even by a click that reaches the row.
    row.PurchaseButton()->SimulateClick();
    EXPECT_FLOAT_EQ(_shop->Stock[GameParamType::Soft], 5.0f);
    EXPECT_EQ(_shop->PlayerParam(GameParamType::Speed)->Level(), 2);

    // Exactly the price of the second step, which takes the row to level 3 and its maximum.
    _shop->Stock[GameParamType::Soft] = 25;
    row.Redraw();
    row.PurchaseButton()->ToolkitButton()->Press();
    EXPECT_EQ(row.LevelText(), "Level 3");
    EXPECT_EQ(row.PriceText(), "Coming soon");
    EXPECT_FALSE(row.PurchaseButton()->Interactable());
}

TEST_F(UpgradeRowsTest, APlainRowWithoutAPriceOrAParameterSaysComingSoon) {
    Engine::LogCapture log;
    auto& capacity = Row<UpgradeParamUIElement>("UpgradeParamUIElement");
    // UpgradeParamUI shows an increase for Capacity, but this row type logs an error for it and
    // ends with the same price text and disabled button as a row with no parameter.
    capacity.Init(_shop, _shop->PlayerParam(GameParamType::Capacity));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No upgrade row for the parameter Capacity"));
    auto& empty = Row<UpgradeParamUIElement>("UpgradeParamUIElement");
    empty.Init(_shop, nullptr);
    EXPECT_EQ(empty.NameText(), "Coming soon");
    for (const UpgradeParamUIElement* row : {&capacity, &empty}) {
        EXPECT_EQ(row->PriceText(), "Coming soon");
        EXPECT_FALSE(row->PurchaseButton()->Interactable());
    }
}

}  // namespace
