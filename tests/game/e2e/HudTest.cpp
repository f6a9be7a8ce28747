// The game screen played headless: the HUD after loading, the wood cell and the "+N" popup of a cut tree,
// the experience icons of an opened tile that the level display waits for, the music and the HUD's
// buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/GameUI.h"
#include "game/core/save/GameSettings.h"
#include "game/presentation/hud/DayCycleUI.h"
#include "game/presentation/hud/Hud.h"
#include "game/presentation/hud/HudInventory.h"
#include "game/presentation/hud/HudInventoryElement.h"
#include "game/presentation/hud/TextParamUI.h"
#include "game/presentation/overlays/ResourceBubblesContainer.h"
#include "game/presentation/overlays/ResourcePopup.h"
#include "game/session/AdGameServices.h"
#include "game/session/DayCycle.h"
#include "game/session/GameModel.h"
#include "game/session/GameWindows.h"
#include "game/session/MainGame.h"
#include "tools/autoplay/GameSession.h"

namespace {

using namespace Game::Scripts;
using GameSessionSupport::GameSession;

constexpr int FIRST_PAID_TILE = 2;
constexpr float TILE_COST_WOOD = 10.0f;
constexpr float WALK_LIMIT = 20.0f;
constexpr float CUT_LIMIT = 120.0f;
constexpr float PAY_LIMIT = 30.0f;

// The tests start the game themselves, and the helpers look the HUD up again on each call, so they
// can only be used once StartGame has brought the screen up.
class HudTest : public testing::Test, public GameSession {
protected:
    static Hud& TheHud() {
        auto* hud = dynamic_cast<Hud*>(GameWindows::Hud());
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    // Takes the first text found beneath the component's own object; an object without one gives
    // an empty string, which then fails the comparison in the test instead of crashing it.
    static std::string LabelOf(Engine::Component* component) {
        auto* text = component->Owner()->GetComponentInChildren<Engine::RichText>(true);
        return text != nullptr ? text->Text() : "";
    }
    // Finds a cell whether or not it is shown, so callers check ActiveSelf themselves; null means
    // that the inventory has no cell for this type.
    static HudInventoryElement* Cell(GameParamType type) {
        for (auto* cell : TheHud().Inventory()->Elements()) {
            if (cell->ResourceType() == type) {
                return cell;
            }
        }
        return nullptr;
    }
    static int ShownCells() {
        int shown = 0;
        for (auto* cell : TheHud().Inventory()->Elements()) {
            // Counts a cell by its own active flag, so a hidden parent would not lower the count.
            shown += cell->Owner()->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    // The texts of the resource popups standing over the world.
    static std::vector<std::pair<std::string, glm::vec3>> Popups() {
        std::vector<std::pair<std::string, glm::vec3>> popups;
        Engine::Transform* canvas = MainGame::WorldSpaceCanvas();
        // The null check sits in the loop condition, so a missing canvas simply gives an empty
        // list. Children without a ResourcePopup, and popups that are switched off, are passed
        // over.
        for (int i = 0; canvas != nullptr && i < canvas->ChildCount(); ++i) {
            auto* popup = canvas->GetChild(i)->Owner()->GetComponent<ResourcePopup>();
            if (popup != nullptr && popup->Owner()->ActiveSelf()) {
                popups.emplace_back(LabelOf(popup), popup->GetTransform()->Position());
            }
        }
        return popups;
    }
    // Reads the picture on the button itself, so the haptics test compares what is drawn with what
    // the settings say.
    static std::string VibrationSprite() {
        return TheHud().VibrationButton()->Owner()->GetComponent<Engine::UiImage>()->SpriteName();
    }
};

TEST_F(HudTest, AfterLoadingTheHudShowsMoneyAndLevelOneNoCellsAndTheThemePlays) {
    StartGame();
    ASSERT_TRUE(Loaded());
    Hud& hud = TheHud();
    EXPECT_TRUE(hud.IsOpened());
    // The stock is a float while the label shows a whole number, so the fraction is cut off before
    // comparing.
    EXPECT_EQ(LabelOf(hud.Soft()), std::to_string(static_cast<int>(Stock(GameParamType::Soft))));
    EXPECT_EQ(hud.LevelText()->Text(), "1");
    EXPECT_EQ(ShownCells(), 0);
    EXPECT_FALSE(hud.Inventory()->BackgroundShown());
    EXPECT_EQ(Engine::Audio::Recording()->Music(), "MainTheme");
    ASSERT_NE(hud.HudOffersContainer(), nullptr);
    EXPECT_EQ(AdGameServices().HudOffersContainer(), hud.HudOffersContainer())
        << "the ad offers go to the HUD";
}

TEST_F(HudTest, CuttingATreeShowsTheWoodCellAndAPopupOverTheTree) {
    StartGame();
    ASSERT_TRUE(Loaded());
    const auto tree = NearestStandingTree();
    ASSERT_TRUE(tree);
    ASSERT_TRUE(WalkTo(PositionOf(*tree), REACH, WALK_LIMIT));
    bool sawPopup = false;
    // Popups are looked for on every frame of the wait, and sawPopup stays true once set, so a
    // popup that is gone again by the time the wood arrives still counts.
    OnFrame = [&] {
        for (const auto& [text, position] : Popups()) {
            const glm::vec3 at = PositionOf(*tree);
            // The text must begin with a plus sign. Distance is measured on the ground plane only,
            // so the popup's height over the tree does not matter: a popup at x 3, z 5 is 1 away
            // from a tree at x 3, z 4 and passes.
            if (text.rfind("+", 0) == 0 &&
                glm::distance(glm::vec2(position.x, position.z), glm::vec2(at.x, at.z)) < 1.5f) {
                sawPopup = true;
            }
        }
    };
    // Waits for both the wood and the popup, since either may come first.
    RunUntil([&] { return Stock(GameParamType::Wood) > 0.0f && sawPopup; }, CUT_LIMIT);
    // The hook refers to locals of this test, so it has to be cleared before they go out of scope.
    OnFrame = nullptr;
    EXPECT_TRUE(sawPopup);
    RunSeconds(1.0f);
    HudInventoryElement* wood = Cell(GameParamType::Wood);
    ASSERT_NE(wood, nullptr);
    EXPECT_TRUE(wood->Owner()->ActiveSelf());
    EXPECT_EQ(wood->Text(), std::to_string(static_cast<int>(Stock(GameParamType::Wood))));
    // Wood is the only resource gathered so far, so exactly one cell may be showing.
    EXPECT_EQ(ShownCells(), 1);
    EXPECT_TRUE(TheHud().Inventory()->BackgroundShown());
}

TEST_F(HudTest, AnOpenedTilesExperienceIconsMoveTheLevelBarOnlyAsTheyLand) {
    StartGame();
    ASSERT_TRUE(Loaded());
    // One tree may not give enough wood, so each round picks the nearest tree still standing and
    // waits until it falls. The two seconds at the end let its wood reach the stock before the
    // loop checks the amount again.
    while (Stock(GameParamType::Wood) < TILE_COST_WOOD) {
        const auto tree = NearestStandingTree();
        ASSERT_TRUE(tree);
        ASSERT_TRUE(WalkTo(PositionOf(*tree), REACH, WALK_LIMIT));
        RunUntil([&] { return !Standing(*tree); }, CUT_LIMIT);
        RunSeconds(2.0f);
    }
    auto* bubbles = GeneralTools::UI::GameUI::Get<ResourceBubblesContainer>();
    ASSERT_NE(bubbles, nullptr);
    int landed = 0;
    // Only experience icons are counted; other bubbles that finish leave the counter alone.
    bubbles->BubbleComplete.Add([&](BubbleTypes type) { landed += type == BubbleTypes::Experience ? 1 : 0; });
    Engine::UiImage* bar = TheHud().LevelProgress();
    // Both starting values are read before the tile is paid, so that a later difference can only
    // come from what follows.
    const float barBefore = bar->FillAmount();
    const auto experienceBefore = PlayerExperience();
    size_t iconsSent = 0;
    bool barMovedEarly = false;
    OnFrame = [&] {
        // Keeps the largest number of bubbles seen in one frame. Comparing it with the landed
        // count at the end relies on all the icons being in the air together at some frame, with
        // no other kind of bubble among them.
        iconsSent = std::max(iconsSent, bubbles->Bubbles().size());
        // The model gains the experience before any icon lands, and during that gap the bar must
        // stand still. After the first landing the bar is free to move, so the check stops there.
        if (PlayerExperience() != experienceBefore && landed == 0 && bar->FillAmount() != barBefore) {
            barMovedEarly = true;
        }
    };
    TileModel& tile = Tile(FIRST_PAID_TILE);
    ASSERT_TRUE(WalkTo(PadPosition(tile), 0.3f, WALK_LIMIT));
    RunUntil([&] { return !tile.IsClosed(); }, PAY_LIMIT);
    ASSERT_FALSE(tile.IsClosed());
    // Gives the icons time to land while the hook is still watching the bar.
    RunSeconds(1.5f);
    OnFrame = nullptr;
    EXPECT_GT(iconsSent, 0u);
    EXPECT_EQ(landed, static_cast<int>(iconsSent));
    EXPECT_FALSE(barMovedEarly);
    EXPECT_NE(bar->FillAmount(), barBefore);
    EXPECT_EQ(TheHud().LevelText()->Text(), std::to_string(PlayerExperience().Level));
}

TEST_F(HudTest, TheHapticsToggleFlipsTheSettingAndFollowsAChangeMadeElsewhere) {
    StartGame();
    ASSERT_TRUE(Loaded());
    GameSettings& settings = GameSettings::Instance();
    const bool offAtStart = settings.IsVibrationOff();
    const std::string spriteAtStart = VibrationSprite();
    // The sprite names the present state, not what a click would do: vibration off shows
    // HapticOff.
    EXPECT_EQ(spriteAtStart, offAtStart ? "HapticOff" : "HapticOn");
    TheHud().VibrationButton()->SimulateClick();
    EXPECT_NE(settings.IsVibrationOff(), offAtStart);
    EXPECT_EQ(VibrationSprite(), offAtStart ? "HapticOn" : "HapticOff");
    // The second click returns to the starting state, so the change made through the settings
    // below starts from a known value.
    TheHud().VibrationButton()->SimulateClick();
    EXPECT_EQ(settings.IsVibrationOff(), offAtStart);
    EXPECT_EQ(VibrationSprite(), spriteAtStart);
    // The settings window flips vibration too: the toggle follows.
    settings.SetVibration(!offAtStart);
    // The argument of SetVibration is the new "off" value: with offAtStart false the call passes
    // true, and the button must show HapticOff.
    EXPECT_EQ(VibrationSprite(), offAtStart ? "HapticOn" : "HapticOff");
}

TEST_F(HudTest, TheAddResourcesButtonShowsFiveHundredInEveryCellAndTheClickSounds) {
    StartGame();
    ASSERT_TRUE(Loaded());
    // Sound is switched on whatever the stored setting was, because the end of the test reads the
    // recorded sounds.
    GameSettings::Instance().SetMuteSound(false);
    TheHud().AddResourcesButton()->SimulateClick();
    Frame();
    for (auto* cell : TheHud().Inventory()->Elements()) {
        EXPECT_TRUE(cell->Owner()->ActiveSelf()) << Engine::EnumName(cell->ResourceType());
        EXPECT_EQ(cell->Text(), "500") << Engine::EnumName(cell->ResourceType());
    }
    const auto& shots = Engine::Audio::Recording()->OneShots();
    ASSERT_FALSE(shots.empty());
    // Looks at the last recorded sound, so no other one-shot may follow the click within that
    // frame.
    EXPECT_EQ(shots.back().Clip, "ButtonClick");
}

// The dial's turn about the screen's normal, in degrees within (-360, 0].
float DialAngle(const DayCycleUI& widget) {
    const glm::vec3 euler = glm::degrees(glm::eulerAngles(widget.Dial()->GetTransform()->LocalRotation()));
    // fmod keeps the sign, so a positive angle is moved down by a full turn: 90 becomes -270,
    // while -90 stays as it is.
    float angle = std::fmod(euler.z, 360.0f);
    return angle > 0.0f ? angle - 360.0f : angle;
}

TEST_F(HudTest, TheDayNightWidgetShowsTheTimeLeftAndTurnsItsDialAtNightfallAndDaybreak) {
    StartGame();
    ASSERT_TRUE(Loaded());
    auto* widget = dynamic_cast<DayCycleUI*>(TheHud().DayCycleUi());
    ASSERT_NE(widget, nullptr) << "the HUD holds the day/night widget";
    auto& cycle = *TheGame()->DayCycle;
    RunSeconds(1.0f);
    // The same formatter gives the expected text, so the test follows the cycle's value and not a
    // fixed clock string. Duration also bounds the waits for nightfall and daybreak below, with
    // one second to spare.
    EXPECT_EQ(widget->TimeText()->Text(), DayCycle::ClockText(cycle.Duration()));
    EXPECT_NEAR(DialAngle(*widget), 0.0f, 0.5f) << "the day face up";

    const float transition = TheGame()->Balance->DayCycleData.TransitionTime;
    RunUntil([&] { return cycle.CurrentState() == DayTime::Night; }, cycle.Duration() + 1.0f);
    ASSERT_EQ(cycle.CurrentState(), DayTime::Night);
    // The dial is read only after the whole transition time and a little more, because it is still
    // turning until then.
    RunSeconds(transition + 0.1f);
    // Half a turn comes out of DialAngle as -180, hence the absolute value.
    EXPECT_NEAR(std::fabs(DialAngle(*widget)), 180.0f, 0.5f) << "the night face up";
    EXPECT_EQ(widget->TimeText()->Text(), DayCycle::ClockText(cycle.Duration()));

    RunUntil([&] { return cycle.CurrentState() == DayTime::Day; }, cycle.Duration() + 1.0f);
    RunSeconds(transition + 0.1f);
    EXPECT_NEAR(DialAngle(*widget), 0.0f, 0.5f) << "back to the day face";
}

}  // namespace
