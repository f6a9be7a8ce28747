#pragma once

// A whole game run with a scripted finger: the scene the program builds, the finished assets, an
// in-memory preferences store, and the input fed through the engine's input as the window would feed it.
// The end-to-end tests, the simulation benchmark and the screenshot tool play through it.
#include <algorithm>
#include <compare>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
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
#include "framework/events/AppEventsProvider.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TimeAndValuesDrawer.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/GameUI.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/presentation/views/BaseInteractableObject.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/session/GameModel.h"
#include "game/session/GameScene.h"
#include "game/session/LoaderModel.h"
#include "game/session/MapModel.h"
#include "game/session/save/GameSave.h"
#include "game/units/UnitModel.h"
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

    GameSession() {
        _store = std::make_shared<Engine::PreferencesMemory>();
        Game::Scripts::SetPreferences(_store);
        ResetStatics();
    }
    virtual ~GameSession() {
        Engine::EngineLoop::Reset();
        ResetStatics();
        Game::Scripts::SetPreferences(nullptr);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Builds the program's scene and runs frames until loading has ended.
    void StartGame() {
        Engine::Input::Current().Reset();
        Game::Scripts::GameScene::Build();
        RunUntil([this] { return Loaded(); }, 5.0f);
    }
    // Saves, ends the run (scene, models and statics) and starts a new one on the same store, as quitting
    // and starting the program again would.
    void SaveAndRestart() {
        Game::Scripts::GameSave::Save();
        Engine::EngineLoop::Reset();
        ResetStatics();
        StartGame();
    }
    bool Loaded() const {
        const auto game = GeneralTools::Model::Models::Get<Game::Scripts::GameModel>();
        return game && game->Player() && Map() != nullptr;
    }

    void Frame() {
        Engine::EngineLoop::Frame(FRAME);
        if (OnFrame) {
            OnFrame();
        }
        _seconds += FRAME;
    }
    // Runs after every frame (the benchmark draws there).
    std::function<void()> OnFrame;
    void RunSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += FRAME) {
            Frame();
        }
    }
    // Runs frames until done() holds or the time is up; returns the seconds it took.
    float RunUntil(const std::function<bool()>& done, float limit) {
        float t = 0.0f;
        while (!done() && t < limit) {
            Frame();
            t += FRAME;
        }
        return t;
    }
    // Game time run so far.
    float Seconds() const { return _seconds; }

    // Walks the player by dragging until it stands within stopDistance of target on the ground plane.
    // Returns whether it got there in time; the finger is lifted either way.
    bool WalkTo(const glm::vec3& target, float stopDistance, float limit) {
        Engine::Input& input = Engine::Input::Current();
        const glm::vec2 press(400.0f, 300.0f);
        // The press lands in a frame of its own: the press point is where the pointer is once the frame's
        // events are in, so a drag queued with it would become the press point.
        input.PressPointer(press);
        Frame();
        const float took = RunUntil(
            [&] {
                const glm::vec2 away = Flat(target - Player());
                if (glm::length(away) <= stopDistance) {
                    return true;
                }
                input.MovePointer(press + DRAG * ScreenDirection(away));
                return false;
            },
            limit);
        input.ReleasePointer(input.PointerPosition());
        Frame();
        return took < limit;
    }

    // The state of the run.
    static std::shared_ptr<Game::Scripts::GameModel> TheGame() {
        return GeneralTools::Model::Models::Get<Game::Scripts::GameModel>();
    }
    static Game::Scripts::MapModel* Map() {
        const auto map = GeneralTools::Model::Models::Get<Game::Scripts::MapModel>();
        return map && map->View() != nullptr && map->Tiles() != nullptr ? map.get() : nullptr;
    }
    static float Stock(Game::Scripts::GameParamType type) {
        return TheGame()->CurrentData->GetParam(type, true)->Value();
    }
    static Experience PlayerExperience() {
        auto& data = *TheGame()->CurrentData;
        const auto progress = data.GetProgress(Game::Scripts::GameParamType::PlayerLevel);
        return {data.GetParam(Game::Scripts::GameParamType::PlayerLevel, true)->Level(),
                progress ? progress->CurrentValue() : 0.0f};
    }
    static glm::vec3 Player() { return TheGame()->Player()->View()->GetTransform()->Position(); }
    static Game::Scripts::TileModel& Tile(int id) { return *Map()->Tiles()->Tiles().at(id); }
    static glm::vec3 PadPosition(Game::Scripts::TileModel& tile) {
        return tile.View()->GetInteractiveView()->GetTransform()->Position();
    }
    static int OpenTiles() {
        int open = 0;
        for (const auto& tile : Map()->Tiles()->Tiles()) {
            open += tile->IsClosed() ? 0 : 1;
        }
        return open;
    }
    // Whether the tile's ground is shown: open, or closed with its pad next to an open tile.
    static bool TileShown(int id) {
        Game::Scripts::BaseTile* view = Tile(id).View();
        return view != nullptr && view->TileObject() != nullptr && view->TileObject()->ActiveSelf();
    }
    // The ids of the closed tiles next to the given one.
    static std::vector<int> UnlockedNeighboursOf(int id) {
        std::vector<int> ids;
        for (const Game::Scripts::BaseTile* neighbour : Tile(id).Neighbors()) {
            for (const auto& tile : Map()->Tiles()->Tiles()) {
                if (tile->View() == neighbour && tile->IsClosed()) {
                    ids.push_back(tile->Id());
                }
            }
        }
        return ids;
    }
    // The object models whose views stand on the tile.
    static std::vector<std::shared_ptr<Game::Scripts::InteractableObjectModel>> ObjectsOnTile(int id) {
        std::vector<std::shared_ptr<Game::Scripts::InteractableObjectModel>> found;
        Engine::Transform* tile = Tile(id).View()->GetTransform();
        for (const auto& object : Objects()) {
            if (object->View() != nullptr && object->View()->GetTransform()->IsChildOf(tile)) {
                found.push_back(object);
            }
        }
        return found;
    }
    static const std::vector<std::shared_ptr<Game::Scripts::InteractableObjectModel>>& Objects() {
        return GeneralTools::Model::Models::Get<Game::Scripts::InteractableObjectContainer>()->Objects();
    }
    static glm::vec3 PositionOf(const Game::Scripts::InteractableObjectModel& object) {
        return object.View()->GetTransform()->Position();
    }
    // An opened tree with wood left on it.
    static bool Standing(const Game::Scripts::InteractableObjectModel& object) {
        return object.IsOpened && object.Health() != nullptr && object.Health()->CurrentHealth() > 0;
    }
    // What a source yields when the player works it: wood, stone or iron; None for anything else.
    static Game::Scripts::GameParamType YieldOf(const Game::Scripts::InteractableObjectModel& object) {
        using Game::Scripts::GameParamType;
        using Game::Scripts::InteractableObjectType;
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
    static std::shared_ptr<Game::Scripts::InteractableObjectModel> NearestStandingTree() {
        return NearestStandingSource(Game::Scripts::GameParamType::Wood);
    }
    // The standing source of that resource nearest to the player; null when none stands.
    static std::shared_ptr<Game::Scripts::InteractableObjectModel> NearestStandingSource(
        Game::Scripts::GameParamType resource) {
        std::shared_ptr<Game::Scripts::InteractableObjectModel> nearest;
        float best = 0.0f;
        for (const auto& object : Objects()) {
            if (YieldOf(*object) != resource || !Standing(*object) || object->View() == nullptr) {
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

    // Plays as a steady player would for the given game time: pays the shown tile it can afford, or else
    // works the nearest source of what the cheapest shown tile still lacks, or waits for regrowth.
    void PlayFor(float seconds) {
        const float end = _seconds + seconds;
        while (_seconds < end) {
            PlayStep(end - _seconds);
        }
    }

private:
    static constexpr float STEP_LIMIT = 30.0f;

    void PlayStep(float left) {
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
        const auto source = NearestStandingSource(lacking);
        if (!source) {
            RunSeconds(std::min(1.0f, left));
            return;
        }
        if (WalkTo(PositionOf(*source), REACH, limit)) {
            RunUntil([&] { return !Standing(*source); }, limit);
            RunSeconds(std::min(1.0f, left));
        }
    }

    // The closed tile with a shown pad whose remaining cost is smallest.
    static Game::Scripts::TileModel* CheapestShownTile() {
        Game::Scripts::TileModel* cheapest = nullptr;
        int best = 0;
        for (const auto& tile : Map()->Tiles()->Tiles()) {
            if (!tile->IsClosed() || !TileShown(tile->Id())) {
                continue;
            }
            int total = 0;
            for (const auto& cost : tile->Data()->Cost) {
                total += cost.Amount;
            }
            if (cheapest == nullptr || total < best) {
                cheapest = tile.get();
                best = total;
            }
        }
        return cheapest;
    }
    // The first resource of the tile's cost that the stock cannot cover; None when it covers all.
    static Game::Scripts::GameParamType Lacking(Game::Scripts::TileModel& tile) {
        for (const auto& cost : tile.Data()->Cost) {
            if (Stock(cost.Resource) < static_cast<float>(cost.Amount)) {
                return cost.Resource;
            }
        }
        return Game::Scripts::GameParamType::None;
    }

    static glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

    // The screen direction of a drag that walks the player along a ground direction: the steering turns a
    // drag by the camera's yaw, so the drag is the ground direction turned back.
    static glm::vec2 ScreenDirection(const glm::vec2& ground) {
        const glm::quat yaw = TheGame()->Player()->CameraRotation();
        const glm::vec3 local = glm::inverse(yaw) * glm::vec3(ground.x, 0.0f, ground.y);
        const glm::vec2 screen(local.x, local.z);
        return glm::length(screen) > 0.0f ? glm::normalize(screen) : screen;
    }

    // Everything a new start of the program would find fresh, the asset caches and the finished asset
    // folder included (a test before may have pointed them at its own data).
    static void ResetStatics() {
        // The scene and every registry that resets through the engine loop's reset hooks (the game's own
        // among them: balance, saved game, settings, scene root, targets, services, camera, number formats).
        Engine::EngineLoop::Reset();
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
        Engine::Templates::Reset();
        Engine::Materials::Reset();
        Engine::Sprites::Reset();
        GeneralTools::Model::Models::Reset();
        GeneralTools::AppEventsProvider::Reset();
        GeneralTools::Localization::Localization::Reset();
        GeneralTools::Localization::TimeAndValuesDrawer::Reset();
        GeneralTools::Pooling::Pool::Reset();
        GeneralTools::Pooling::TemplateRegistry::Reset();
        GeneralTools::UI::GameUI::ResetStatics();
        GeneralTools::UI::BaseWindow::ResetStatics();
        Engine::Physics::Reset();
        Engine::NavMesh::Reset();
        Engine::Tweens::Reset();
        Engine::Input::Current().Reset();
    }

    std::shared_ptr<Engine::PreferencesMemory> _store;
    float _seconds = 0.0f;
};

}  // namespace GameSessionSupport
