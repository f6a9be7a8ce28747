#pragma once

// A whole game run with a scripted finger: the scene the program builds, the finished assets, an
// in-memory preferences store, and the input fed through the engine's input as the window would feed it.
// The end-to-end tests, the simulation benchmark and the screenshot tool play through it (the library
// frontier_autoplay).
#include <algorithm>
#include <compare>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/PreferencesMemory.h"
#include "engine/render/Materials.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TimeAndValuesDrawer.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/GameUI.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/enums/MiningToolType.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/presentation/views/BaseInteractableObject.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/session/EnemyBase.h"
#include "game/session/GameModel.h"
#include "game/session/GameScene.h"
#include "game/session/LoaderModel.h"
#include "game/session/MapModel.h"
#include "game/session/save/GameSave.h"
#include "game/units/UnitModel.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BaseTile.h"
#include "game/world/InteractableObjectContainer.h"
#include "game/world/InteractableObjectModel.h"
#include "game/world/TileMap.h"
#include "game/world/TileModel.h"

namespace GameSessionSupport {

// The player's level and the experience gathered towards the next one, ordered as progress.
struct Experience {
    int Level = 0;
    float Points = 0.0f;
    auto operator<=>(const Experience&) const = default;
};

class GameSession {
public:
    static constexpr float FRAME = 1.0f / 60.0f;
    // How close the player walks to an object to work it: inside every object's reach zone.
    static constexpr float REACH = 1.0f;
    // The drag the scripted finger holds away from its press point, in pixels: enough for full speed.
    static constexpr float DRAG = 60.0f;

    GameSession();
    virtual ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Builds the program's scene and runs frames until loading has ended.
    void StartGame();
    // The same on a map template of its own (e.g. "restaurant") in place of the region's; a restart
    // stays on it.
    void StartGameOn(const std::string& map);
    // Saves, ends the run (scene, models and statics) and starts a new one on the same store, as quitting
    // and starting the program again would.
    void SaveAndRestart();
    bool Loaded() const;

    void Frame();
    // Runs after every frame (the benchmark draws there).
    std::function<void()> OnFrame;
    // After every frame the player claims the rewards of a level-up window that has shown them all, as a
    // player presses its button; a test of the window itself turns this off.
    bool ClaimLevelUps = true;
    void RunSeconds(float seconds);
    // Runs frames until done() holds or the time is up; returns the seconds it took.
    float RunUntil(const std::function<bool()>& done, float limit);
    // Game time run so far.
    float Seconds() const { return _seconds; }

    // Walks the player by dragging until it stands within stopDistance of target on the ground plane.
    // Returns whether it got there in time; the finger is lifted either way.
    bool WalkTo(const glm::vec3& target, float stopDistance, float limit);
    // The same with the finger kept down at the end: Lift() raises it.
    bool WalkToHolding(const glm::vec3& target, float stopDistance, float limit);
    void Lift();

    // The state of the run.
    static std::shared_ptr<Game::Scripts::GameModel> TheGame();
    static Game::Scripts::MapModel* Map();
    static float Stock(Game::Scripts::GameParamType type);
    static Experience PlayerExperience();
    static glm::vec3 Player();
    static Game::Scripts::TileModel& Tile(int id);
    static glm::vec3 PadPosition(Game::Scripts::TileModel& tile);
    // The station of that type and id bound to the current map (fails the run when there is none).
    static Game::Scripts::BasePointModel& Station(Game::Scripts::PointType type, int id = 1);
    // Where the player stands to buy the station: its purchase pad, or its pad once built.
    static glm::vec3 PurchasePadPosition(Game::Scripts::BasePointModel& station);
    // Walks onto a closed tile's pad and stays until it opens; false when it does not within limit seconds.
    bool OpenTileOnPad(int id, float limit);
    // Walks onto the station's purchase pad and stays until it is built, then steps back.
    bool BuyStation(Game::Scripts::BasePointModel& station, float limit);
    // The id of the tile the station stands on; -1 without a map view of it.
    static int TileOf(Game::Scripts::BasePointModel& station);
    // Opens, from the open tiles, every closed tile on a shortest way to that tile and the tile itself;
    // false when one of them does not open within limit seconds or no way leads there.
    bool OpenTilesTo(int id, float limit);
    // Where the player stands to use a built station: its own pad (the training place's and the
    // workbench's window pad), else the common one.
    static glm::vec3 StationPadPosition(Game::Scripts::BasePointModel& station);
    // Whether the station stands visible in the scene (its tile is open).
    static bool StationShown(Game::Scripts::BasePointModel& station);
    static int OpenTiles();
    // Whether the tile's ground is shown: open, or closed with its pad next to an open tile.
    static bool TileShown(int id);
    // The ids of the closed tiles next to the given one.
    static std::vector<int> UnlockedNeighboursOf(int id);
    // The object models whose views stand on the tile.
    static std::vector<std::shared_ptr<Game::Scripts::InteractableObjectModel>> ObjectsOnTile(int id);
    static const std::vector<std::shared_ptr<Game::Scripts::InteractableObjectModel>>& Objects();
    static glm::vec3 PositionOf(const Game::Scripts::InteractableObjectModel& object);
    // An opened tree with wood left on it.
    static bool Standing(const Game::Scripts::InteractableObjectModel& object);
    // What a source yields when the player works it: wood, stone or iron; None for anything else.
    static Game::Scripts::GameParamType YieldOf(const Game::Scripts::InteractableObjectModel& object);
    std::shared_ptr<Game::Scripts::InteractableObjectModel> NearestStandingTree();
    // The standing source of that resource nearest to the player; null when none stands.
    // Skips sources within shot of an enemy this player found it cannot hit.
    std::shared_ptr<Game::Scripts::InteractableObjectModel> NearestStandingSource(
        Game::Scripts::GameParamType resource);

    // The placed map's enemy camp (fails the run when there is none).
    static Game::Scripts::EnemyBase& Camp();
    // The first count guards still standing fall, in scene order, and a frame runs.
    void KillCampGuards(int count);
    // The level flag of the current map.
    static Game::Scripts::BasePointModel& Flag();
    // Opens a closed tile at once, as a paid one opens: a shortcut to stations far from the start.
    static void OpenTileAtOnce(int id);
    // The player is put onto the flag's pad and a frame runs (a touch); StepOffFlag puts it back at the
    // map's spawn point and runs a frame.
    void TouchFlag();
    void StepOffFlag();

    // Plays as a steady player would for the given game time: pays the shown tile it can afford, or else
    // works the nearest source of what the cheapest shown tile still lacks, or waits for regrowth.
    void PlayFor(float seconds);
    // Plays the current region to its end as a steady player would, with no help: opens tiles as PlayFor
    // does, fights the camp's guards once their ground shows (standing just inside its own reach, outside
    // theirs), leaves alone an enemy its shots do not reach, builds the workbench and buys the better pick
    // once the next tile wants iron, banks the coins the guards drop and walks onto the flag once it
    // stands. True when the next level started within the limit (seconds of game time).
    bool PlayRegion(float limit);

private:
    static constexpr float STEP_LIMIT = 30.0f;
    // The flag's lowering and raising, then the loading window: well within this.
    static constexpr float FLAG_LIMIT = 10.0f;

    // Swings that stop landing for this long turn the player back to the source.
    static constexpr float SWING_STALL = 3.0f;
    // A drag this long turns the player towards where it steps, hardly moving it.
    static constexpr float STEP_INTO_TIME = 0.15f;

    void PlayStep(float left);
    // Stands by the source until it is worked out or the limit runs out, facing it again when a swing
    // has not landed for a while.
    void WorkSource(const Game::Scripts::InteractableObjectModel& source, float limit);
    // A short drag towards the target: the player turns to face it.
    void StepInto(const glm::vec3& target);
    static void CloseUpgradeWindows();
    // Shots that leave the aimed-at enemy's health as it is for this long do not reach it: a wall or
    // closed ground stands between.
    static constexpr float SHOT_STALL = 5.0f;

    // Watches the player's shots while it stands: Missing() holds (and marks the enemy unreachable) once
    // the enemy it aims at in range has not lost health for SHOT_STALL seconds.
    class ShotWatch {
    public:
        bool Missing(GameSession& session);

    private:
        const Game::Scripts::UnitModel* _aimedAt = nullptr;
        int _health = 0;
        float _since = 0.0f;
    };

    // The camp guard still standing on shown ground nearest to the player, leaving out those found
    // unreachable; null when none.
    std::shared_ptr<Game::Scripts::UnitModel> ReachableGuard();
    // Whether the player found it cannot hit the unit from the ground open now.
    bool Unreachable(const Game::Scripts::UnitModel& unit);
    // Whether the position lies within the player's shot of such a unit: standing there, the player
    // would keep aiming at it instead of working.
    bool NearUnreachable(const glm::vec3& position);
    // A newly opened tile may bring the player in sight of what it could not hit.
    void ForgetUnreachableOnNewGround();
    // Walks to just inside the player's reach of the guard and stands until it falls, the player falls
    // (then waits for the return) or the limit runs out; then walks over its coin.
    void FightGuard(const std::shared_ptr<Game::Scripts::UnitModel>& guard, float limit);
    // Whether a guard standing beyond ground that does not show yet would hold the player's aim there: the
    // player cannot reach it to shoot, and a player with a target does not work its sources.
    static bool GuardedFromAfar(const glm::vec3& position);
    // The tile whose cell holds the ground position: the one with the nearest centre.
    static int TileAt(const glm::vec3& position);

    // The window of a station opens within this once the player stops on its pad.
    static constexpr float WINDOW_LIMIT = 2.0f;

    // Works the nearest standing source of the resource for one step.
    void Gather(Game::Scripts::GameParamType resource, float left);
    // Builds the workbench and buys the better pick there once the next tile lacks iron and the pick
    // is still the first; false when there is nothing of that to do now.
    bool ImproveThePick(float left);
    // Stops on the workbench's pad, buys the tool's next level in its window if the button takes it, closes
    // the window and steps back.
    void BuyAtWorkbench(Game::Scripts::BasePointModel& workbench, Game::Scripts::MiningToolType tool,
                        float limit);
    static int ToolLevel(Game::Scripts::GameParamType level);
    // The cost of the pick's next level; empty at the last.
    static std::vector<std::pair<Game::Scripts::GameParamType, int>> PickPrice();
    // The first station of that type standing visible in the scene; null when none.
    static Game::Scripts::BasePointModel* ShownStation(Game::Scripts::PointType type);

    // The closed tile with a shown pad whose remaining cost is smallest.
    static Game::Scripts::TileModel* CheapestShownTile();
    // The first resource of the tile's cost that the stock cannot cover; None when it covers all.
    static Game::Scripts::GameParamType Lacking(Game::Scripts::TileModel& tile);
    static Game::Scripts::GameParamType LackingOf(
        const std::vector<std::pair<Game::Scripts::GameParamType, int>>& price);

    static glm::vec2 Flat(const glm::vec3& v);

    // The screen direction of a drag that walks the player along a ground direction: the steering turns a
    // drag by the camera's yaw, so the drag is the ground direction turned back.
    static glm::vec2 ScreenDirection(const glm::vec2& ground);

    // Points the resources back at the finished asset folder (a test before may have pointed them at its own
    // data). Everything else a new start finds fresh comes from EngineLoop::Reset, whose hooks reset every
    // registry of the engine, the framework and the game.
    static void UseFinishedAssets();

    void ClaimRevealedRewards();
    // The level-up windows among the registered UIs. The registry is searched again only when its list
    // changed: the claim looks every frame.
    const std::vector<Engine::Ref<GeneralTools::UI::BaseUI>>& LevelUpWindows();

    std::shared_ptr<Engine::PreferencesMemory> _store;
    std::vector<Engine::Ref<GeneralTools::UI::BaseUI>> _searchedGuis;
    std::vector<Engine::Ref<GeneralTools::UI::BaseUI>> _levelUpWindows;
    std::string _mapOverride;
    std::vector<std::weak_ptr<Game::Scripts::UnitModel>> _unreachable;
    int _unreachableAtOpenTiles = 0;
    float _seconds = 0.0f;

public:
    // A finger's tap on the middle of a screen-space UI element (the overlay canvas's world space is screen
    // pixels): pressed for one frame and released over it, through the input and the UI's event system.
    void TapOn(const Engine::RectTransform& element);
};

}  // namespace GameSessionSupport
