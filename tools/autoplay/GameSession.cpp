/*
 * Plays the real game without a person: it starts a scene, advances it frame by frame and steers
 * the player through simulated pointer input. Frame is the one place where time moves; the waits,
 * walks and fights are loops over it, and their deadlines are in game seconds. On top of these
 * stand direct helpers that open tiles or move the player at once, and an automatic player,
 * PlayFor and PlayRegion, which picks its next action afresh on each pass. Most queries need a
 * loaded game, so one of the start methods comes first.
 */
#include "tools/autoplay/GameSession.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/ui/UiSystem.h"
#include "game/core/BalanceAccess.h"
#include "game/presentation/views/points/ToolsUpgradePointView.h"
#include "game/presentation/views/points/UpgradePlayerPointView.h"
#include "game/presentation/windows/LevelUpWindow.h"
#include "game/presentation/windows/UpgradeParamWindow.h"
#include "game/presentation/windows/UpgradeToolUI.h"
#include "game/presentation/windows/UpgradeToolsWindow.h"
#include "game/session/MapModel.h"
#include "game/units/UnitContainer.h"

namespace GameSessionSupport {

GameSession::GameSession() {
    // Saves go to a store in memory that lives as long as the session, so a game restarted by
    // SaveAndRestart can read what the previous one wrote.
    _store = std::make_shared<Engine::PreferencesMemory>();
    Game::Scripts::SetPreferences(_store);
    Engine::UiSystem::InstallDrawPass();
    Engine::EngineLoop::Reset();
    // Each Reset in this class is followed by setting the asset root again; keep the two together
    // and in this order.
    UseFinishedAssets();
}

GameSession::~GameSession() {
    Engine::EngineLoop::Reset();
    UseFinishedAssets();
    // The store is detached last, so whatever Reset tears down still finds it in place.
    Game::Scripts::SetPreferences(nullptr);
}

void GameSession::StartGameOn(const std::string& map) {
    // The override is kept in the session, so that a later SaveAndRestart comes back on the same
    // map.
    _mapOverride = map;
    StartGame();
}

void GameSession::StartGame() {
    Engine::Input::Current().Reset();
    // The override must be in place before Build, which creates the scene. The wait that follows
    // ends after 5 game seconds at the latest, loaded or not.
    Game::Scripts::MapModel::SetMapOverride(_mapOverride);
    Game::Scripts::GameScene::Build();
    RunUntil([this] { return Loaded(); }, 5.0f);
}

void GameSession::SaveAndRestart() {
    // Saving comes before the reset, while the running game's state still exists.
    Game::Scripts::GameSave::Save();
    Engine::EngineLoop::Reset();
    UseFinishedAssets();
    StartGame();
}

bool GameSession::Loaded() const {
    const auto game = GeneralTools::Model::Models::Get<Game::Scripts::GameModel>();
    // RunUntil asks this before each frame of a start, when the models may not exist yet, hence
    // the null check before the player is asked for.
    return game && game->Player() && Map() != nullptr;
}

void GameSession::Frame() {
    // The engine's frame runs first, so rewards and the OnFrame hook see its results. The clock
    // moves last: inside OnFrame, _seconds does not yet include the current frame.
    Engine::EngineLoop::Frame(FRAME);
    if (ClaimLevelUps) {
        ClaimRevealedRewards();
    }
    if (OnFrame) {
        OnFrame();
    }
    _seconds += FRAME;
}

void GameSession::ClaimRevealedRewards() {
    // The click runs game code, but the list being walked is the session's own and is rebuilt in
    // LevelUpWindows alone. A handle whose window is gone gives null and is skipped.
    for (const auto& handle : LevelUpWindows()) {
        auto* window = static_cast<Game::Scripts::LevelUpWindow*>(handle.Get());
        if (window != nullptr && window->IsOpened() && !window->Revealing()) {
            window->OnClaimRewardButtonClicked();
        }
    }
}

// Keeps the result of the window search, because Frame may ask for it on each frame. The search is
// repeated when the registered windows differ from those seen last time: another number, another
// order, or a remembered handle that has become null.
const std::vector<Engine::Ref<GeneralTools::UI::BaseUI>>& GameSession::LevelUpWindows() {
    const auto& registered = GeneralTools::UI::GameUI::AllGuis();
    const bool unchanged = std::equal(
        registered.begin(), registered.end(), _searchedGuis.begin(), _searchedGuis.end(),
        [](const auto& now, const auto& then) { return then.Get() != nullptr && now.Get() == then.Get(); });
    if (!unchanged) {
        _searchedGuis = registered;
        _levelUpWindows.clear();
        for (Game::Scripts::LevelUpWindow* window :
             GeneralTools::UI::GameUI::GetAll<Game::Scripts::LevelUpWindow>()) {
            _levelUpWindows.emplace_back(window);
        }
    }
    return _levelUpWindows;
}

void GameSession::RunSeconds(float seconds) {
    // Runs whole frames, so the time is rounded up to the next frame; zero or less runs none.
    for (float t = 0.0f; t < seconds; t += FRAME) {
        Frame();
    }
}

// Returns the time spent. The condition is asked before each frame, so one that already holds
// costs no frame and gives 0. One met by the very last allowed frame still returns at least the
// limit, which callers comparing with the limit read as too late. Conditions may act as well as
// test: WalkToHolding steers from inside its own.
float GameSession::RunUntil(const std::function<bool()>& done, float limit) {
    float t = 0.0f;
    while (!done() && t < limit) {
        Frame();
        t += FRAME;
    }
    return t;
}

bool GameSession::WalkTo(const glm::vec3& target, float stopDistance, float limit) {
    const bool arrived = WalkToHolding(target, stopDistance, limit);
    // The pointer is lifted after a timeout too, so that a failed walk does not leave the player
    // moving.
    Lift();
    return arrived;
}

void GameSession::Lift() {
    Engine::Input& input = Engine::Input::Current();
    // Releasing at the pointer's present position adds no further drag; the frame after it lets
    // the game take in the release.
    input.ReleasePointer(input.PointerPosition());
    Frame();
}

// Steers as on a touch stick: it presses at a fixed point and drags away from it in the direction
// to walk. The pointer is still down on return, so the caller must call Lift or go on steering.
bool GameSession::WalkToHolding(const glm::vec3& target, float stopDistance, float limit) {
    Engine::Input& input = Engine::Input::Current();
    const glm::vec2 press(400.0f, 300.0f);
    // The press lands in a frame of its own: the press point is where the pointer is once the frame's
    // events are in, so a drag queued with it would become the press point.
    input.PressPointer(press);
    Frame();
    const float took = RunUntil(
        [&] {
            // Height is left out of the distance. The direction is worked out anew before each
            // frame, so the walk corrects itself when the player is pushed aside or slides along
            // an obstacle.
            const glm::vec2 away = Flat(target - Player());
            if (glm::length(away) <= stopDistance) {
                return true;
            }
            input.MovePointer(press + DRAG * ScreenDirection(away));
            return false;
        },
        limit);
    return took < limit;
}

std::shared_ptr<Game::Scripts::GameModel> GameSession::TheGame() {
    return GeneralTools::Model::Models::Get<Game::Scripts::GameModel>();
}

Game::Scripts::MapModel* GameSession::Map() {
    const auto map = GeneralTools::Model::Models::Get<Game::Scripts::MapModel>();
    // A map counts once both its view and its tiles exist. The pointer does not own the model, so
    // do not keep it across a restart.
    return map && map->View() != nullptr && map->Tiles() != nullptr ? map.get() : nullptr;
}

float GameSession::Stock(Game::Scripts::GameParamType type) {
    return TheGame()->CurrentData->GetParam(type, true)->Value();
}

Experience GameSession::PlayerExperience() {
    auto& data = *TheGame()->CurrentData;
    const auto progress = data.GetProgress(Game::Scripts::GameParamType::PlayerLevel);
    // Without a progress record the experience reads as 0.
    return {data.GetParam(Game::Scripts::GameParamType::PlayerLevel, true)->Level(),
            progress ? progress->CurrentValue() : 0.0f};
}

glm::vec3 GameSession::Player() {
    return TheGame()->Player()->View()->GetTransform()->Position();
}

Game::Scripts::TileModel& GameSession::Tile(int id) {
    // The id is used as the index into the tile list, so ids must follow the list's order from 0.
    return *Map()->Tiles()->Tiles().at(id);
}

glm::vec3 GameSession::PadPosition(Game::Scripts::TileModel& tile) {
    return tile.View()->GetInteractiveView()->GetTransform()->Position();
}

Game::Scripts::BasePointModel& GameSession::Station(Game::Scripts::PointType type, int id) {
    const auto points = GeneralTools::Model::Models::Get<Game::Scripts::BasePointContainer>();
    for (const auto& point : points->GetPoints(type)) {
        // A station without a view is passed over like one that does not exist. Ending in an
        // exception lets callers use the reference unchecked.
        if (point->ID() == id && point->View() != nullptr) {
            return *point;
        }
    }
    throw std::runtime_error("no station " + std::string(Engine::EnumName(type)) + "-" + std::to_string(id));
}

Game::Scripts::EnemyBase& GameSession::Camp() {
    if (Game::Scripts::EnemyBase* camp = Map()->Camp()) {
        return *camp;
    }
    throw std::runtime_error("the map has no enemy camp");
}

void GameSession::KillCampGuards(int count) {
    // This is a copy of the list, so deaths that change the camp's own list cannot disturb the
    // loop.
    const auto guards = Camp().Guards();
    for (int i = 0; i < count && i < static_cast<int>(guards.size()); ++i) {
        guards[i]->Die();
    }
    Frame();
}

Game::Scripts::BasePointModel& GameSession::Flag() {
    return Station(Game::Scripts::PointType::NextLevel);
}

void GameSession::OpenTileAtOnce(int id) {
    Game::Scripts::TileModel& tile = Tile(id);
    if (tile.IsClosed()) {
        // Opens the tile without walking or paying, unlike OpenTileOnPad, and runs no frame.
        tile.Open();
    }
}

void GameSession::TouchFlag() {
    // The player is moved straight onto the pad; the frame after it gives the game a chance to
    // notice.
    TheGame()->Player()->SetPosition(Flag().View()->Interactive()->GetTransform()->Position());
    Frame();
}

void GameSession::StepOffFlag() {
    TheGame()->Player()->SetPosition(Map()->View()->PlayerSpawnPoint()->Position());
    Frame();
}

glm::vec3 GameSession::PurchasePadPosition(Game::Scripts::BasePointModel& station) {
    Game::Scripts::BasePointView* view = station.View();
    // An active purchase zone has priority. Without one, the station's general pad is the place to
    // pay.
    if (auto* zone = view->PurchaseZone(); zone != nullptr && zone->Owner()->ActiveInHierarchy()) {
        return zone->GetTransform()->Position();
    }
    return view->Interactive()->GetTransform()->Position();
}

bool GameSession::OpenTileOnPad(int id, float limit) {
    Game::Scripts::TileModel& tile = Tile(id);
    // Walking to the pad and waiting for the payment each get the full limit, so the call can take
    // twice that. A tile that is already open returns true without a step.
    if (tile.IsClosed() && WalkTo(PadPosition(tile), 0.3f, limit)) {
        RunUntil([&tile] { return !tile.IsClosed(); }, limit);
    }
    return !tile.IsClosed();
}

bool GameSession::BuyStation(Game::Scripts::BasePointModel& station, float limit) {
    const glm::vec3 from = Player();
    if (!station.Builded() && WalkTo(PurchasePadPosition(station), 0.3f, limit)) {
        RunUntil([&station] { return station.Builded(); }, limit);
    }
    // The player goes back to where it started, bought or not, so that it does not stay on the
    // station's pad.
    WalkTo(from, 0.5f, limit);
    return station.Builded();
}

int GameSession::TileOf(Game::Scripts::BasePointModel& station) {
    Game::Scripts::BasePointView* view = station.View();
    if (view == nullptr) {
        return -1;
    }
    // Stations stand inside their tile's cell, so the nearest tile centre is theirs.
    return TileAt(view->GetTransform()->Position());
}

int GameSession::TileAt(const glm::vec3& position) {
    const glm::vec2 at = Flat(position);
    // A value of -1 means that no tile with a view was found yet. Otherwise the nearest centre
    // wins however far away it is, so a point outside the map gets a tile too; on a tie the
    // earlier tile stays.
    int nearest = -1;
    float best = 0.0f;
    for (const auto& tile : Map()->Tiles()->Tiles()) {
        if (tile->View() == nullptr) {
            continue;
        }
        const float distance = glm::distance(at, Flat(tile->View()->GetTransform()->Position()));
        if (nearest < 0 || distance < best) {
            nearest = tile->Id();
            best = distance;
        }
    }
    return nearest;
}

bool GameSession::OpenTilesTo(int id, float limit) {
    const auto& tiles = Map()->Tiles()->Tiles();
    // Breadth first from every open tile; the way back is read from each tile's predecessor.
    std::map<int, int> cameFrom;
    std::deque<int> frontier;
    for (const auto& tile : tiles) {
        if (!tile->IsClosed()) {
            cameFrom[tile->Id()] = -1;
            frontier.push_back(tile->Id());
        }
    }
    // The search stops once the wanted tile is reached. It finds the way with the fewest tiles,
    // whatever they cost.
    while (!frontier.empty() && cameFrom.count(id) == 0) {
        const int at = frontier.front();
        frontier.pop_front();
        for (const Game::Scripts::BaseTile* neighbour : Tile(at).Neighbors()) {
            for (const auto& tile : tiles) {
                // Neighbours come as views, so each is matched to its model by pointer. The
                // emplace succeeds just on the first visit, which keeps the shortest predecessor
                // and queues a tile once.
                if (tile->View() == neighbour && cameFrom.emplace(tile->Id(), at).second) {
                    frontier.push_back(tile->Id());
                }
            }
        }
    }
    if (cameFrom.count(id) == 0) {
        return false;
    }
    std::vector<int> way;
    // Walks back from the target to the first open tile. In a row 0 1 2 with 0 open and id 2, this
    // collects 2, 1, and the reversed loop below opens 1, then 2. An id that is open already
    // leaves the way empty, and the result is true.
    for (int at = id; at != -1 && Tile(at).IsClosed(); at = cameFrom[at]) {
        way.push_back(at);
    }
    for (auto tile = way.rbegin(); tile != way.rend(); ++tile) {
        // A failure ends the call, but the tiles opened before it stay open.
        if (!OpenTileOnPad(*tile, limit)) {
            return false;
        }
    }
    return true;
}

glm::vec3 GameSession::StationPadPosition(Game::Scripts::BasePointModel& station) {
    Game::Scripts::BasePointView* view = station.View();
    // Player upgrade points and the workbench have a pad of their own for use once built; it need
    // not be the pad where they are bought.
    if (auto* training = dynamic_cast<Game::Scripts::UpgradePlayerPointView*>(view)) {
        return training->InteractivePad()->GetTransform()->Position();
    }
    if (auto* workbench = dynamic_cast<Game::Scripts::ToolsUpgradePointView*>(view)) {
        return workbench->InteractivePad()->GetTransform()->Position();
    }
    return view->Interactive()->GetTransform()->Position();
}

bool GameSession::StationShown(Game::Scripts::BasePointModel& station) {
    return station.View() != nullptr && station.View()->Owner()->ActiveInHierarchy();
}

int GameSession::OpenTiles() {
    int open = 0;
    for (const auto& tile : Map()->Tiles()->Tiles()) {
        open += tile->IsClosed() ? 0 : 1;
    }
    return open;
}

bool GameSession::TileShown(int id) {
    Game::Scripts::BaseTile* view = Tile(id).View();
    // Shown is not the same as open: CheapestShownTile looks for tiles that are shown and still
    // closed.
    return view != nullptr && view->TileObject() != nullptr && view->TileObject()->ActiveSelf();
}

std::vector<int> GameSession::UnlockedNeighboursOf(int id) {
    std::vector<int> ids;
    for (const Game::Scripts::BaseTile* neighbour : Tile(id).Neighbors()) {
        for (const auto& tile : Map()->Tiles()->Tiles()) {
            // The list holds the neighbours that are still closed; open ones are left out.
            if (tile->View() == neighbour && tile->IsClosed()) {
                ids.push_back(tile->Id());
            }
        }
    }
    return ids;
}

std::vector<std::shared_ptr<Game::Scripts::InteractableObjectModel>> GameSession::ObjectsOnTile(int id) {
    std::vector<std::shared_ptr<Game::Scripts::InteractableObjectModel>> found;
    Engine::Transform* tile = Tile(id).View()->GetTransform();
    for (const auto& object : Objects()) {
        // An object belongs to the tile by its place in the transform tree, not by its position.
        if (object->View() != nullptr && object->View()->GetTransform()->IsChildOf(tile)) {
            found.push_back(object);
        }
    }
    return found;
}

const std::vector<std::shared_ptr<Game::Scripts::InteractableObjectModel>>& GameSession::Objects() {
    return GeneralTools::Model::Models::Get<Game::Scripts::InteractableObjectContainer>()->Objects();
}

glm::vec3 GameSession::PositionOf(const Game::Scripts::InteractableObjectModel& object) {
    return object.View()->GetTransform()->Position();
}

bool GameSession::Standing(const Game::Scripts::InteractableObjectModel& object) {
    return object.IsOpened && object.Health() != nullptr && object.Health()->CurrentHealth() > 0;
}

Game::Scripts::GameParamType GameSession::YieldOf(const Game::Scripts::InteractableObjectModel& object) {
    using Game::Scripts::GameParamType;
    using Game::Scripts::InteractableObjectType;
    // Wood, stone and iron sources are told apart here; other objects give None. For any other
    // resource NearestStandingSource therefore finds nothing, and Gather just waits.
    switch (object.ObjectType()) {
        case InteractableObjectType::SmallWood:
        case InteractableObjectType::MiddleWood:
        case InteractableObjectType::BigWood:
            return GameParamType::Wood;
        case InteractableObjectType::SmallStone:
        case InteractableObjectType::MiddleStone:
        case InteractableObjectType::BigStone:
            return GameParamType::Stone;
        case InteractableObjectType::SmallIron:
        case InteractableObjectType::MiddleIron:
        case InteractableObjectType::BigIron:
            return GameParamType::Iron;
        default:
            return GameParamType::None;
    }
}

std::shared_ptr<Game::Scripts::InteractableObjectModel> GameSession::NearestStandingTree() {
    return NearestStandingSource(Game::Scripts::GameParamType::Wood);
}

// Returns shared ownership, so the source stays valid while the caller runs frames.
std::shared_ptr<Game::Scripts::InteractableObjectModel> GameSession::NearestStandingSource(
    Game::Scripts::GameParamType resource) {
    std::shared_ptr<Game::Scripts::InteractableObjectModel> nearest;
    float best = 0.0f;
    for (const auto& object : Objects()) {
        // The order matters: the view is tested before PositionOf uses it. Sources near guards on
        // hidden tiles or near enemies marked unreachable are left out, however close they are.
        if (YieldOf(*object) != resource || !Standing(*object) || object->View() == nullptr ||
            GuardedFromAfar(PositionOf(*object)) || NearUnreachable(PositionOf(*object))) {
            continue;
        }
        const float distance = glm::length(Flat(PositionOf(*object) - Player()));
        if (!nearest || distance < best) {
            nearest = object;
            best = distance;
        }
    }
    return nearest;
}

bool GameSession::GuardedFromAfar(const glm::vec3& position) {
    Game::Scripts::MapModel* map = Map();
    Game::Scripts::EnemyBase* camp = map != nullptr ? map->Camp() : nullptr;
    if (camp == nullptr) {
        return false;
    }
    const auto player = TheGame()->Player();
    // The player's own detect range counts, half a unit wider, so that a source at its very edge
    // is refused too.
    const float detect =
        static_cast<float>(player->GetParam(Game::Scripts::GameParamType::DetectRange)->Value()) + 0.5f;
    for (const auto& guard : camp->Guards()) {
        if (!guard || !guard->Alive() || guard->View() == nullptr) {
            continue;
        }
        const glm::vec3 at = guard->View()->GetTransform()->Position();
        // Just guards on tiles that are not shown matter here; those on shown tiles can be fought,
        // and ReachableGuard offers them.
        if (!TileShown(TileAt(at)) && glm::distance(Flat(at), Flat(position)) < detect) {
            return true;
        }
    }
    return false;
}

void GameSession::PlayFor(float seconds) {
    const float end = _seconds + seconds;
    while (_seconds < end) {
        // Each way through PlayStep runs at least one frame, and that is what brings this loop to
        // its end. The last step may overrun by part of a frame.
        PlayStep(end - _seconds);
    }
}

// Makes one decision: wait when no closed tile is shown, pay for the cheapest when the stock
// covers it, or else gather the first resource it lacks.
void GameSession::PlayStep(float left) {
    const float limit = std::min(STEP_LIMIT, left);
    Game::Scripts::TileModel* tile = CheapestShownTile();
    if (tile == nullptr) {
        RunSeconds(limit);
        return;
    }
    const Game::Scripts::GameParamType lacking = Lacking(*tile);
    if (lacking == Game::Scripts::GameParamType::None) {
        if (WalkTo(PadPosition(*tile), 0.3f, limit)) {
            RunUntil([tile] { return !tile->IsClosed(); }, limit);
        }
        return;
    }
    Gather(lacking, left);
}

void GameSession::Gather(Game::Scripts::GameParamType resource, float left) {
    const float limit = std::min(STEP_LIMIT, left);
    const auto source = NearestStandingSource(resource);
    if (!source) {
        // Waiting instead of returning at once keeps the clock moving, on which the calling loops
        // depend.
        RunSeconds(std::min(1.0f, left));
        return;
    }
    if (WalkTo(PositionOf(*source), REACH, limit)) {
        // One visit need not bring enough; the caller looks at the stock again on its next pass.
        WorkSource(*source, limit);
        RunSeconds(std::min(1.0f, left));
    }
}

// Returns true when it used the turn for the pick, by gathering, building or buying, and false
// when the caller should go on with the ordinary step.
bool GameSession::ImproveThePick(float left) {
    using Game::Scripts::GameParamType;
    using Game::Scripts::PointType;
    // The small iron deposits give nothing to the first pick: once iron is what the next tile lacks, the
    // player builds the workbench and buys the better pick there.
    Game::Scripts::TileModel* tile = CheapestShownTile();
    if (tile == nullptr || Lacking(*tile) != GameParamType::Iron ||
        ToolLevel(GameParamType::PickUpgradeLevel) > 1) {
        return false;
    }
    Game::Scripts::BasePointModel* workbench = ShownStation(PointType::UpgradeTools);
    if (workbench == nullptr) {
        return false;
    }
    const float limit = std::min(STEP_LIMIT, left);
    if (!workbench->Builded()) {
        std::vector<std::pair<GameParamType, int>> price;
        for (const auto& cost : workbench->Cost()) {
            price.emplace_back(cost.Resource, cost.Amount);
        }
        // The workbench is paid for first: what its price lacks is gathered, one source each pass,
        // before the player goes to buy it.
        if (const GameParamType lacking = LackingOf(price); lacking != GameParamType::None) {
            Gather(lacking, left);
        } else {
            BuyStation(*workbench, limit);
        }
        return true;
    }
    const auto price = PickPrice();
    if (const GameParamType lacking = LackingOf(price); lacking != GameParamType::None) {
        Gather(lacking, left);
        return true;
    }
    // The purchase is not confirmed here. The next pass reads the pick's level and tries again if
    // it is still 1.
    BuyAtWorkbench(*workbench, Game::Scripts::MiningToolType::Pick, limit);
    return true;
}

void GameSession::BuyAtWorkbench(Game::Scripts::BasePointModel& workbench, Game::Scripts::MiningToolType tool,
                                 float limit) {
    const glm::vec3 from = Player();
    // The window opens when the player stops on the workbench's own pad.
    if (!WalkTo(StationPadPosition(workbench), 0.3f, limit)) {
        return;
    }
    // Looks the window up afresh on each call, since it may open in any of the frames that follow.
    const auto opened = [] {
        for (auto* window : GeneralTools::UI::GameUI::GetAll<Game::Scripts::UpgradeToolsWindow>()) {
            if (window->IsOpened()) {
                return window;
            }
        }
        return static_cast<Game::Scripts::UpgradeToolsWindow*>(nullptr);
    };
    RunUntil([&] { return opened() != nullptr; }, WINDOW_LIMIT);
    if (auto* window = opened()) {
        for (const auto& row : window->Rows()) {
            // The button is pressed just for the wanted tool and just while the game lets it be
            // pressed, so an offer that cannot be bought is left alone.
            auto* button = row.Get() != nullptr && row->ToolType() == tool ? row->PurchaseButton() : nullptr;
            if (button != nullptr && button->Interactable()) {
                button->ToolkitButton()->Press();
                Frame();
            }
        }
        window->OnPressedClose();
        Frame();
    }
    // Leaves the pad again, also when no window opened.
    WalkTo(from, 0.5f, limit);
}

int GameSession::ToolLevel(Game::Scripts::GameParamType level) {
    return TheGame()->CurrentData->GetParam(level, true)->Level();
}

std::vector<std::pair<Game::Scripts::GameParamType, int>> GameSession::PickPrice() {
    // Levels start at 1 and the list at 0: a pick of level 1 takes the price in UpgradeData[0].
    // Past the last step the result is empty, which LackingOf reads as nothing lacking.
    const int step = ToolLevel(Game::Scripts::GameParamType::PickUpgradeLevel) - 1;
    for (const auto& config : Game::Scripts::CurrentBalance().ToolsUpgradeConfig) {
        if (config.ToolType != Game::Scripts::MiningToolType::Pick || step < 0 ||
            step >= static_cast<int>(config.UpgradeData.size())) {
            continue;
        }
        std::vector<std::pair<Game::Scripts::GameParamType, int>> price;
        for (const auto& cost : config.UpgradeData[static_cast<size_t>(step)].Cost) {
            price.emplace_back(cost.ResourceType, cost.Value);
        }
        return price;
    }
    return {};
}

Game::Scripts::BasePointModel* GameSession::ShownStation(Game::Scripts::PointType type) {
    const auto points = GeneralTools::Model::Models::Get<Game::Scripts::BasePointContainer>();
    for (const auto& point : points->GetPoints(type)) {
        if (StationShown(*point)) {
            return point.get();
        }
    }
    return nullptr;
}

void GameSession::WorkSource(const Game::Scripts::InteractableObjectModel& source, float limit) {
    // The swing lands only on what the player faces, and a shot at a passing enemy turns it away: a
    // player whose swings stop landing steps into the source again.
    const float end = _seconds + limit;
    // No standing source has a health of -1, so the first pass records the real value and starts
    // the stall clock.
    int lastHealth = -1;
    float lastHit = _seconds;
    ShotWatch shots;
    while (_seconds < end && Standing(source)) {
        if (shots.Missing(*this)) {
            // An enemy the shots do not reach holds the player's aim here: work elsewhere.
            return;
        }
        const int health = source.Health()->CurrentHealth();
        if (health != lastHealth) {
            lastHealth = health;
            lastHit = _seconds;
        } else if (_seconds - lastHit > SWING_STALL) {
            StepInto(PositionOf(source));
            // The clock restarts after the step, so the time spent stepping does not count as
            // another stall.
            lastHit = _seconds;
        }
        Frame();
    }
}

// Walks towards the target for a fixed time without testing for arrival. WalkTo would not do here:
// the player already stands within reach, so it would stop at once.
void GameSession::StepInto(const glm::vec3& target) {
    Engine::Input& input = Engine::Input::Current();
    const glm::vec2 press(400.0f, 300.0f);
    input.PressPointer(press);
    Frame();
    input.MovePointer(press + DRAG * ScreenDirection(Flat(target - Player())));
    RunSeconds(STEP_INTO_TIME);
    Lift();
}

// Plays until the level number changes or the time runs out, and returns whether it changed. Each
// pass takes the first thing possible: the raised flag, a guard within reach, a better pick, and
// last an ordinary step towards the next tile.
bool GameSession::PlayRegion(float limit) {
    const auto game = TheGame();
    const int levelsBefore = game->FakeLevelId();
    const float end = _seconds + limit;
    const auto nextLevelStarted = [&] { return game->FakeLevelId() != levelsBefore; };
    while (_seconds < end && !nextLevelStarted()) {
        // A stop on a built upgrade station's pad opens its window; this player buys nothing there.
        CloseUpgradeWindows();
        const float left = end - _seconds;
        Game::Scripts::BasePointModel& flag = Flag();
        // The flag stands once the guards are down, but shows only once its tile is open.
        if (flag.Builded() && flag.View() != nullptr && flag.View()->Owner()->ActiveInHierarchy()) {
            // Onto the flag's pad, then stand there while it is raised and the next region loads.
            if (WalkTo(flag.View()->Interactive()->GetTransform()->Position(), 0.3f,
                       std::min(STEP_LIMIT, left))) {
                // The time left is worked out again, since the walk has used some of it. If the
                // next region has not started by then, the loop comes back and tries once more.
                RunUntil(nextLevelStarted, std::min(FLAG_LIMIT, end - _seconds));
            }
            continue;
        }
        if (const auto guard = ReachableGuard()) {
            FightGuard(guard, std::min(STEP_LIMIT, left));
            continue;
        }
        if (ImproveThePick(left)) {
            continue;
        }
        PlayStep(left);
    }
    return nextLevelStarted();
}

void GameSession::CloseUpgradeWindows() {
    for (auto* window : GeneralTools::UI::GameUI::GetAll<Game::Scripts::UpgradeParamWindow>()) {
        if (window->IsOpened()) {
            window->OnPressedClose();
        }
    }
    for (auto* window : GeneralTools::UI::GameUI::GetAll<Game::Scripts::UpgradeToolsWindow>()) {
        if (window->IsOpened()) {
            window->OnPressedClose();
        }
    }
}

std::shared_ptr<Game::Scripts::UnitModel> GameSession::ReachableGuard() {
    std::shared_ptr<Game::Scripts::UnitModel> nearest;
    float best = 0.0f;
    for (const auto& guard : Camp().Guards()) {
        // Guards marked by ShotWatch are passed over until the number of open tiles changes, so
        // the player does not return to a fight it cannot win from here.
        if (!guard || !guard->Alive() || guard->View() == nullptr || Unreachable(*guard)) {
            continue;
        }
        const glm::vec3 at = guard->View()->GetTransform()->Position();
        if (!TileShown(TileAt(at))) {
            continue;
        }
        const float distance = glm::distance(Flat(at), Flat(Player()));
        if (!nearest || distance < best) {
            nearest = guard;
            best = distance;
        }
    }
    return nearest;
}

void GameSession::FightGuard(const std::shared_ptr<Game::Scripts::UnitModel>& guard, float limit) {
    const auto player = TheGame()->Player();
    const glm::vec3 at = guard->View()->GetTransform()->Position();
    // Stopping half a unit inside the attack range leaves room for a guard that moves a little.
    const float reach =
        static_cast<float>(player->GetParam(Game::Scripts::GameParamType::AttackRange)->Value()) - 0.5f;
    if (!WalkTo(at, reach, limit)) {
        return;
    }
    ShotWatch shots;
    // Nothing here gives an order to shoot; the player's own aim does that. The wait ends when
    // either side falls, the shots stop telling or the time is up.
    RunUntil([&] { return !guard->Alive() || !player->Alive() || shots.Missing(*this); }, limit);
    if (!player->Alive()) {
        // Back at the spawn point a few seconds later, with less stock.
        RunUntil([&] { return player->Alive(); }, 2.0f * Game::Scripts::UnitContainer::RESPAWN_DELAY);
        return;
    }
    if (!guard->Alive()) {
        // Its coin lies where it fell.
        WalkTo(at, 0.3f, limit);
        RunSeconds(1.0f);
    }
}

// Tells whether the player's shots have stopped telling. It is polled once a frame: a new target
// or a changed health restarts the clock, and the same target with the same health for SHOT_STALL
// seconds gives true. A target of 20 health first seen at second 3 and still at 20 when that time
// has passed is marked unreachable.
bool GameSession::ShotWatch::Missing(GameSession& session) {
    const auto player = TheGame()->Player();
    const auto target = player->HasTarget() ? player->Target() : nullptr;
    auto* unit = dynamic_cast<Game::Scripts::UnitModel*>(target.get());
    // With no unit in the aim the watch starts over, so a pause between targets does not count as
    // missing.
    if (unit == nullptr || unit->Health() == nullptr) {
        _aimedAt = nullptr;
        return false;
    }
    const int health = unit->Health()->CurrentHealth();
    if (unit != _aimedAt || health != _health) {
        _aimedAt = unit;
        _health = health;
        _since = session._seconds;
        return false;
    }
    if (session._seconds - _since < SHOT_STALL) {
        return false;
    }
    session._unreachable.push_back(
        std::static_pointer_cast<Game::Scripts::UnitModel>(unit->shared_from_this()));
    // The number of open tiles is noted with the mark, because a change in it is what makes the
    // marks lapse.
    session._unreachableAtOpenTiles = OpenTiles();
    return true;
}

void GameSession::ForgetUnreachableOnNewGround() {
    if (OpenTiles() != _unreachableAtOpenTiles) {
        _unreachable.clear();
    }
}

bool GameSession::Unreachable(const Game::Scripts::UnitModel& unit) {
    ForgetUnreachableOnNewGround();
    return std::any_of(_unreachable.begin(), _unreachable.end(),
                       [&unit](const std::weak_ptr<Game::Scripts::UnitModel>& marked) {
                           // A mark does not keep its unit alive. Once the unit is gone the lock
                           // gives null, which can never equal the address of an existing unit.
                           return marked.lock().get() == &unit;
                       });
}

bool GameSession::NearUnreachable(const glm::vec3& position) {
    ForgetUnreachableOnNewGround();
    const auto player = TheGame()->Player();
    // One unit more than the attack range: from a source this close, the marked enemy could draw
    // the player's aim again.
    const float range =
        static_cast<float>(player->GetParam(Game::Scripts::GameParamType::AttackRange)->Value()) + 1.0f;
    for (const auto& marked : _unreachable) {
        const auto unit = marked.lock();
        if (unit && unit->Alive() && unit->View() != nullptr &&
            glm::distance(Flat(unit->View()->GetTransform()->Position()), Flat(position)) < range) {
            return true;
        }
    }
    return false;
}

Game::Scripts::TileModel* GameSession::CheapestShownTile() {
    Game::Scripts::TileModel* cheapest = nullptr;
    int best = 0;
    for (const auto& tile : Map()->Tiles()->Tiles()) {
        if (!tile->IsClosed() || !TileShown(tile->Id())) {
            continue;
        }
        int total = 0;
        for (const auto& cost : tile->Data()->Cost) {
            // Amounts are added up whatever the resource: Wood 5 and Iron 3 make 8, which beats
            // Wood 9. On a tie the tile earlier in the list stays.
            total += cost.Amount;
        }
        if (cheapest == nullptr || total < best) {
            cheapest = tile.get();
            best = total;
        }
    }
    return cheapest;
}

Game::Scripts::GameParamType GameSession::Lacking(Game::Scripts::TileModel& tile) {
    std::vector<std::pair<Game::Scripts::GameParamType, int>> price;
    for (const auto& cost : tile.Data()->Cost) {
        price.emplace_back(cost.Resource, cost.Amount);
    }
    return LackingOf(price);
}

Game::Scripts::GameParamType GameSession::LackingOf(
    const std::vector<std::pair<Game::Scripts::GameParamType, int>>& price) {
    for (const auto& [resource, amount] : price) {
        // Having exactly the amount is enough. With 5 Wood and 1 Iron in stock, a price of Wood 5,
        // Iron 3 passes Wood and returns Iron. The first shortage in the price's order is
        // returned, and None for an empty price.
        if (Stock(resource) < static_cast<float>(amount)) {
            return resource;
        }
    }
    return Game::Scripts::GameParamType::None;
}

glm::vec2 GameSession::Flat(const glm::vec3& v) {
    // Drops the height: the second component of the result is the world's z.
    return {v.x, v.z};
}

glm::vec2 GameSession::ScreenDirection(const glm::vec2& ground) {
    const glm::quat yaw = TheGame()->Player()->CameraRotation();
    // Undoing the camera's rotation turns a direction on the ground into one on the screen.
    // Without rotation, (0, 2) becomes (0, 1).
    const glm::vec3 local = glm::inverse(yaw) * glm::vec3(ground.x, 0.0f, ground.y);
    const glm::vec2 screen(local.x, local.z);
    // A zero vector has no direction and would normalise to NaN, so it is returned as it is.
    return glm::length(screen) > 0.0f ? glm::normalize(screen) : screen;
}

void GameSession::UseFinishedAssets() {
    Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
}

void GameSession::TapOn(const Engine::RectTransform& element) {
    const auto corners = element.WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (0, 0) and (100, 40)
    // give (50, 20).
    const glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    Engine::Input::Current().PressPointer(middle);
    // Press and release get a frame each, so the game sees them as two separate events.
    Frame();
    Engine::Input::Current().ReleasePointer(middle);
    Frame();
}

}  // namespace GameSessionSupport
