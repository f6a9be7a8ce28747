// The barracks and the soldier shop in the running first region, played headless: a soldier bought at the
// shop walks to a barracks slot, the take-army button brings the waiting soldiers into the player's ring
// up to Leadership, the bought soldiers come back after a restart, and a level change or a soldier's death
// leaves no soldier (nor its character) behind and its view parked.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "framework/ui/GameUI.h"
#include "game/core/combat/DamageData.h"
#include "game/core/interfaces/ArmySoldiers.h"
#include "game/presentation/markers/ArmyDot.h"
#include "game/presentation/views/MobView.h"
#include "game/presentation/views/points/ArmyPointView.h"
#include "game/presentation/windows/ButtonsWindow.h"
#include "game/units/MobContainer.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitGroups.h"
#include "game/units/player/GroupComponent.h"
#include "game/world/ArmyComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::ArmyComponent;
using Game::Scripts::ArmyDot;
using Game::Scripts::ArmyPointView;
using Game::Scripts::BasePointModel;
using Game::Scripts::ButtonsWindow;
using Game::Scripts::DamageData;
using Game::Scripts::GameParamType;
using Game::Scripts::GroupComponent;
using Game::Scripts::MobContainer;
using Game::Scripts::MobModel;
using Game::Scripts::MobState;
using Game::Scripts::MobView;
using Game::Scripts::PointType;
using Game::Scripts::UnitGroups;
using Game::Scripts::UnitType;
using GameSessionSupport::GameSession;
using GeneralTools::Model::Models;
using GeneralTools::UI::GameUI;

constexpr float LIMIT = 60.0f;
constexpr float WALK_LIMIT = 30.0f;

class ArmyTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGame();
        ASSERT_TRUE(Loaded());
    }

    static void SetStock(GameParamType type, float amount) {
        auto param = TheGame()->CurrentData->GetParam(type, true);
        param->Change(amount - param->Value());
    }

    static BasePointModel& Shop() { return Station(PointType::BuyMobComponent); }
    static BasePointModel& Barracks() { return Station(PointType::Army); }
    static ButtonsWindow& Window() { return *GameUI::Get<ButtonsWindow>(); }
    static std::vector<std::shared_ptr<MobModel>> Soldiers() { return Models::Get<MobContainer>()->Mobs(); }
    static int SavedCount() { return TheGame()->CurrentData->UnitsSaveData()->Allies.All; }
    static size_t Members() { return TheGame()->Player()->GetComponent<GroupComponent>()->Members().size(); }
    static size_t AllyCharacters() { return UnitGroups::Allies()->GetUnitsByType(UnitType::Ally).size(); }

    static const ArmyPointView& BarracksView() {
        return *dynamic_cast<const ArmyPointView*>(Barracks().View());
    }

    // Opens the way to the barracks and the shop with granted stock and buys the shop.
    void BuildShop() {
        TheGame()->AddResource(GameParamType::Wood, 400.0f);
        TheGame()->AddResource(GameParamType::Stone, 200.0f);
        TheGame()->AddResource(GameParamType::Iron, 100.0f);
        TheGame()->AddResource(GameParamType::Skins, 20.0f);
        ASSERT_TRUE(OpenTilesTo(TileOf(Barracks()), LIMIT));
        ASSERT_TRUE(OpenTilesTo(TileOf(Shop()), LIMIT));
        RunSeconds(0.5f);
        ASSERT_TRUE(BuyStation(Shop(), LIMIT));
        RunSeconds(0.5f);
    }

    static void Click(Plugins::GeneralTools::Scripts::UI::BaseButton* button) {
        ASSERT_NE(button, nullptr);
        button->ToolkitButton()->Press();
    }

    void Tap(Plugins::GeneralTools::Scripts::UI::BaseButton* button) {
        ASSERT_NE(button, nullptr);
        TapOn(*button->GetComponent<Engine::RectTransform>());
    }

    // Stands on the shop's pad and buys that many soldiers with granted stock, one click each.
    void Buy(int count) {
        ASSERT_TRUE(WalkTo(PurchasePadPosition(Shop()), 0.3f, WALK_LIMIT));
        RunSeconds(0.2f);
        for (int i = 0; i < count; ++i) {
            SetStock(GameParamType::Soft, 500.0f);
            SetStock(GameParamType::Skins, 50.0f);
            Window().RedrawPrice();
            Click(Window().BuyMobButton());
        }
    }

    bool AllInTheirSlots() {
        return RunUntil(
                   [] {
                       for (const auto& mob : Soldiers()) {
                           if (mob->State() != MobState::InArmy || mob->Dot() == nullptr ||
                               mob->Dot()->Mob() != mob) {
                               return false;
                           }
                       }
                       return true;
                   },
                   WALK_LIMIT) < WALK_LIMIT;
    }

    void StepOntoBattlePad() {
        const glm::vec3 pad = BarracksView().BattleInteractive()->GetTransform()->Position();
        ASSERT_TRUE(WalkTo(pad, 0.3f, WALK_LIMIT));
        RunSeconds(0.2f);
    }
};

TEST_F(ArmyTest, ABoughtSoldierWalksToTheFirstFreeSlotAndTheTakeArmyButtonFillsTheRingUpToLeadership) {
    BuildShop();
    Buy(1);
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 490.0f) << "the first soldier costs 10 Soft";
    ASSERT_EQ(Soldiers().size(), 1u);
    const auto first = Soldiers().front();
    EXPECT_EQ(first->State(), MobState::GoToArmy);
    const auto& dots = BarracksView().ArmyDots();
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots[0]->AwaitMob(), first) << "the first slot in list order awaits the soldier";
    EXPECT_EQ(Barracks().GetComponent<ArmyComponent>()->TryGetEmptyDot(), dots[1].Get())
        << "a slot awaiting a walking soldier is not free";
    ASSERT_TRUE(AllInTheirSlots()) << "the soldier walks from the shop into its slot";
    EXPECT_LT(glm::distance(first->View()->GetTransform()->Position(), dots[0]->GetTransform()->Position()),
              0.3f);

    Buy(2);
    ASSERT_EQ(Soldiers().size(), 3u);
    EXPECT_EQ(SavedCount(), 3);
    // Taken along while two are still walking: they count as in their slots. The shop's pad overlaps the
    // battle pad, so the player stepped on it while buying, before any soldier waited: the button follows
    // the soldiers that settled since, and a finger's tap on it works.
    StepOntoBattlePad();
    ASSERT_TRUE(Window().TakeArmyButton()->Owner()->ActiveInHierarchy()) << "the battle pad shows the button";
    EXPECT_TRUE(Window().TakeArmyButton()->Interactable()) << "soldiers wait: the button is usable";
    Tap(Window().TakeArmyButton());
    const int leadership =
        static_cast<int>(TheGame()->Player()->GetParam(GameParamType::Leadership)->Value());
    ASSERT_EQ(leadership, 2);
    EXPECT_EQ(Members(), 2u) << "the group takes as many as Leadership";
    EXPECT_FALSE(Window().TakeArmyButton()->Interactable()) << "the full group turns the button off";
    int waiting = 0;
    for (const auto& dot : dots) {
        waiting += dot->IsEmpty() ? 0 : 1;
    }
    EXPECT_EQ(waiting, 1) << "the soldier beyond Leadership stays in its slot";
    EXPECT_EQ(Soldiers()[2]->InGroup(), false);

    // The two follow the player onto their places of the ring.
    const glm::vec3 away = Player() + glm::vec3(0.0f, 0.0f, -3.0f);
    WalkTo(away, 0.3f, WALK_LIMIT);
    RunSeconds(4.0f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Soldiers()[i]->InGroup());
        glm::vec3 offset = Soldiers()[i]->View()->GetTransform()->Position() - Player();
        offset.y = 0.0f;
        EXPECT_LT(glm::length(offset), GroupComponent::RADIUS + 1.0f)
            << "soldier " << i << " keeps near the player";
    }
}

TEST_F(ArmyTest, TheBoughtSoldiersComeBackIntoTheBarracksAfterARestart) {
    BuildShop();
    Buy(2);
    ASSERT_EQ(SavedCount(), 2);
    SaveAndRestart();
    ASSERT_TRUE(Loaded());
    RunSeconds(0.5f);
    EXPECT_EQ(Soldiers().size(), 2u) << "both bought soldiers are placed in the barracks again";
    EXPECT_EQ(SavedCount(), 2) << "the replay counts them again, once";
    EXPECT_TRUE(AllInTheirSlots());
}

TEST_F(ArmyTest, ALevelChangeOrADeathLeavesNoSoldierBehindAndParksItsView) {
    BuildShop();
    Buy(2);
    ASSERT_TRUE(AllInTheirSlots());
    ASSERT_EQ(Soldiers().size(), 2u);
    const int parkedBefore = GeneralTools::Pooling::Pool::GetPoolCount<MobView>();

    // A soldier killed in its slot frees the slot for the next purchase; the bought count stays.
    const auto killed = Soldiers().front();
    ArmyDot* const slot = killed->Dot();
    killed->Character()->TakeDamage(DamageData(100.0f, true));
    EXPECT_EQ(Soldiers().size(), 1u);
    EXPECT_TRUE(slot->IsEmpty() && !slot->IsAwaitMob());
    EXPECT_EQ(AllyCharacters(), 1u) << "its character leaves the allies group";
    EXPECT_EQ(GeneralTools::Pooling::Pool::GetPoolCount<MobView>(), parkedBefore + 1) << "its view is parked";
    EXPECT_EQ(SavedCount(), 2) << "a death does not lower the bought count";
    EXPECT_EQ(Barracks().GetComponent<ArmyComponent>()->TryGetEmptyDot(), slot);

    StepOntoBattlePad();
    Window().OnTakeArmyButtonClicked();
    ASSERT_EQ(Members(), 1u);
    TheGame()->LoadNexLevel();
    RunSeconds(0.5f);
    EXPECT_TRUE(Models::Get<MobContainer>()->Mobs().empty());
    EXPECT_EQ(AllyCharacters(), 0u);
    EXPECT_EQ(Members(), 0u) << "the soldiers leave the player's ring";
    EXPECT_EQ(SavedCount(), 0) << "the new region starts with no soldiers bought";
    EXPECT_EQ(GeneralTools::Pooling::Pool::GetPoolCount<MobView>(), parkedBefore + 2);
}

TEST_F(ArmyTest, OnlyTheStandingShopWhosePanelShowsSellsForTheButton) {
    BuildShop();
    Buy(1);
    ASSERT_EQ(Soldiers().size(), 1u);

    // The button's purchase reaches a shop that is not the one the panel shows: it sells nothing.
    Window().SetShop({});
    Window().BuyMob.Invoke();
    EXPECT_EQ(Soldiers().size(), 1u);

    // A broken shop takes no money and sends no soldier.
    WalkTo(Player() + glm::vec3(0.0f, 0.0f, -4.0f), 0.3f, WALK_LIMIT);
    Buy(0);
    SetStock(GameParamType::Wood, 0.0f);  // no wood on the pad to repair it with
    Shop().TakeDamage(DamageData(100.0f, true));
    ASSERT_FALSE(Shop().Alive());
    SetStock(GameParamType::Soft, 500.0f);
    Click(Window().BuyMobButton());
    Window().BuyMob.Invoke();
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), 500.0f);
    EXPECT_EQ(Soldiers().size(), 1u);
}

TEST_F(ArmyTest, EverySlotOfTheBarracksHoldsTheSoldierSentToIt) {
    BuildShop();
    const auto& dots = BarracksView().ArmyDots();
    ASSERT_EQ(dots.size(), static_cast<size_t>(ArmyPointView::DOT_COUNT_PER_LEVEL));
    // One at a time, so that each walks past the ones already standing, the last of the row included.
    for (size_t i = 0; i < dots.size(); ++i) {
        Buy(1);
        ASSERT_TRUE(AllInTheirSlots()) << "soldier " << i << " settles in its slot";
    }
    StepOntoBattlePad();
    RunSeconds(5.0f);
    ASSERT_EQ(Soldiers().size(), dots.size());
    for (size_t i = 0; i < dots.size(); ++i) {
        const auto held = dots[i]->Mob();
        ASSERT_NE(held, nullptr) << "slot " << i << " holds its soldier";
        EXPECT_EQ(held->State(), MobState::InArmy) << "slot " << i;
        glm::vec3 offset = held->View()->GetTransform()->Position() - dots[i]->GetTransform()->Position();
        offset.y = 0.0f;
        EXPECT_LT(glm::length(offset), MobModel::ARRIVE_DISTANCE + 0.1f)
            << "the soldier of slot " << i << " stands on it and stays there";
    }
    EXPECT_FALSE(Barracks().GetComponent<ArmyComponent>()->HasEmptyDot());
    EXPECT_FALSE(Window().BuyMobButton()->Interactable()) << "a full barracks sells no more";
}

}  // namespace
