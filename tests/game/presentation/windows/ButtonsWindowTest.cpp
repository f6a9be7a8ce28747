/*
 * Checks the sale of soldiers through the buttons window: which price is shown, when the button is
 * usable and what a click takes from the stock. The window asks a shop for the number of soldiers
 * and free slots and a stock for the resources, and both are fakes that a test can change at any
 * moment. Drawing and clicking are checked apart, because conditions can change between them and
 * the click has to test them again. A successful purchase raises BuyMob, which the fixture counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "game/presentation/windows/ButtonsWindow.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace {

using Game::Scripts::ButtonsWindow;
using Game::Scripts::GameParam;
using Game::Scripts::GameParamType;

// Stock in a map; spending checks nothing, so a partial payment would show.
class FakeStock final : public Game::Scripts::IWindowServices {
public:
    std::shared_ptr<GameParam> RegionParam(GameParamType) override { return nullptr; }
    void AddResource(GameParamType type, float amount) override { Stock[type] += amount; }
    void SpendResource(GameParamType type, float amount) override { Stock[type] -= amount; }
    bool IsEnough(GameParamType type, float amount) override { return Stock[type] >= amount; }
    void SetInput(bool) override {}

    std::map<GameParamType, float> Stock;
};

// Sells and FreeSlot can each forbid a sale alone; Soldiers decides which price comes next.
class FakeShop final : public Game::Scripts::IMobShop {
public:
    bool CanSell() const override { return Sells; }
    bool HasFreeSlot() const override { return FreeSlot; }
    int PlayerSoldiers() const override { return Soldiers; }

    bool Sells = true;
    bool FreeSlot = true;
    int Soldiers = 2;
};

// The game's own window template and soldier prices: the third soldier costs 20 money and 1 skin.
class ButtonsWindowTest : public FrontierTest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        _window = Engine::Templates::Instantiate("UI/ButtonsWindow", nullptr)->GetComponent<ButtonsWindow>();
        // The registry is started before Init, and the services and the shop are handed over after
        // it, before any test draws the button.
        StartRegistry();
        _window->Init();
        _window->SetServices(_stock);
        _window->SetShop(_shop);
        _window->BuyMob.Add([this] { ++_bought; });
    }

    ButtonsWindow* _window = nullptr;
    std::shared_ptr<FakeStock> _stock = std::make_shared<FakeStock>();
    std::shared_ptr<FakeShop> _shop = std::make_shared<FakeShop>();
    int _bought = 0;
};

// With two soldiers owned, the price looked up is the one for number 3.
TEST_F(ButtonsWindowTest, TheButtonShowsTheNextSoldiersPriceOrComingSoon) {
    _window->ActivateBuyMobButton();
    ASSERT_TRUE(_window->PriceConfig());
    EXPECT_EQ(_window->PriceConfig()->Number, 3);
    EXPECT_EQ(ButtonsWindow::PriceText(*_window->PriceConfig()),
              "Buy Unit<br>20<size=120%><sprite name=Soft></size>1<size=120%><sprite name=Skins></size>");
    EXPECT_FALSE(_window->BuyMobButton()->Interactable()) << "nothing in stock";

    // There is no price for a hundredth soldier, so the config is empty and must be checked before
    // it is dereferenced.
    _shop->Soldiers = 99;
    _window->RedrawPrice();
    EXPECT_FALSE(_window->PriceConfig());
    EXPECT_FALSE(_window->BuyMobButton()->Interactable());
}

TEST_F(ButtonsWindowTest, AClickBuysOnlyWithTheWholePriceAFreeSlotAndASellingShop) {
    struct Case {
        const char* name;
        float money;
        float skins;
        bool freeSlot;
        bool sells;
        bool bought;
    };
    const std::vector<Case> cases = {
        {"affordable", 25, 1, true, true, true},    {"a skin short", 25, 0, true, true, false},
        {"money short", 19, 1, true, true, false},  {"no free slot", 25, 1, false, true, false},
        {"broken shop", 25, 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from conditions under which the sale is allowed, so a refusal can only
        // come from the changes made after drawing.
        _stock->Stock = {{GameParamType::Soft, 25}, {GameParamType::Skins, 1}};
        _shop->FreeSlot = true;
        _shop->Sells = true;
        _shop->Soldiers = 2;
        _window->ActivateBuyMobButton();
        // The stock or the shop changes after the button was drawn usable.
        _stock->Stock = {{GameParamType::Soft, c.money}, {GameParamType::Skins, c.skins}};
        _shop->FreeSlot = c.freeSlot;
        _shop->Sells = c.sells;
        _bought = 0;
        // Calls the handler directly, so the button's usable state cannot hide a missing check in
        // it.
        _window->OnBuyMobButtonClicked();
        EXPECT_EQ(_bought, c.bought ? 1 : 0);
        // A refused sale must take nothing at all: in the case one skin short, the 25 money stays
        // 25 and is not reduced to 5.
        EXPECT_FLOAT_EQ(_stock->Stock[GameParamType::Soft], c.bought ? c.money - 20 : c.money);
        EXPECT_FLOAT_EQ(_stock->Stock[GameParamType::Skins], c.bought ? c.skins - 1 : c.skins);
    }
}

TEST_F(ButtonsWindowTest, WithoutAShopNothingIsSold) {
    _stock->Stock = {{GameParamType::Soft, 100}, {GameParamType::Skins, 100}};
    // The fixture held the shared pointer given to the window in SetUp. Dropping it has to leave
    // the window without a shop, so the window must not keep the shop alive itself.
    _shop.reset();
    _window->ActivateBuyMobButton();
    EXPECT_FALSE(_window->BuyMobButton()->Interactable());
    _window->OnBuyMobButtonClicked();
    EXPECT_EQ(_bought, 0);
    EXPECT_FLOAT_EQ(_stock->Stock[GameParamType::Soft], 100);
}

}  // namespace
