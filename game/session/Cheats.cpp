/*
 * Turns key presses into direct changes of the running game: time scale, UI visibility, money,
 * resources, coins and region. Update is the polling entry and does nothing unless the build
 * defines FRONTIER_DEV_KEYS; the other public methods do not check that switch. Pause and speed-up
 * share the one global time scale, so each of them overwrites what the other set.
 */
#include "game/session/Cheats.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "framework/model/Models.h"
#include "framework/ui/GameUI.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/interfaces/ICollectableItem.h"
#include "game/presentation/views/restaurant/StackItems.h"
#include "game/session/CoinContainer.h"
#include "game/session/GameModel.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BasePointModel.h"
#include "game/world/restaurant/CookComponent.h"

namespace Game::Scripts {

namespace {

constexpr float MONEY_PER_PRESS = 500.0f;
constexpr float RESOURCE_PER_PRESS = 500.0f;
constexpr int COINS_PER_PRESS = 100;
constexpr glm::vec3 COINS_POSITION{0.0f, 0.1f, 0.0f};
// Time scales relative to the normal 1: at 3, one real second advances scaled time by three.
constexpr float FAST = 3.0f;
constexpr float FASTEST = 10.0f;

bool KeyUp(Engine::KeyCode key) {
    return Engine::Input::Current().KeyUp(key);
}

// The earlier speed is not remembered: pausing at 3 gives 0, and resuming gives 1. A scale below 1
// counts as paused.
void TogglePause() {
    Engine::Time::SetTimeScale(Engine::Time::TimeScale() >= 1.0f ? 0.0f : 1.0f);
}

void SetUiActive(bool active) {
    if (Engine::Transform* root = GeneralTools::UI::GameUI::Root()) {
        root->Owner()->SetActive(active);
    }
}

void AddResource(GameParamType type) {
    if (const auto game = GeneralTools::Model::Models::Get<GameModel>()) {
        game->AddResource(type, RESOURCE_PER_PRESS);
    }
}

}  // namespace

bool Cheats::Enabled() {
#ifdef FRONTIER_DEV_KEYS
    return true;
#else
    return false;
#endif
}

// The checks are independent, not a chain of else, so several keys in one frame all act, in this
// order. P and F11 together at scale 1 go to 0 and then to 3.
void Cheats::Update() {
    if (!Enabled()) {
        return;
    }
    using Engine::KeyCode;
    if (IsKeyDown(KeyCode::P)) {
        TogglePause();
    }
    if (IsKeyDown(KeyCode::S)) {
        AddSoft();
    }
    if (IsKeyDown(KeyCode::F11)) {
        CheckTimeScale(FAST);
    }
    if (IsKeyDown(KeyCode::F12)) {
        CheckTimeScale(FASTEST);
    }
    if (IsKeyDown(KeyCode::F1)) {
        SetUiActive(false);
    }
    if (IsKeyDown(KeyCode::F2)) {
        SetUiActive(true);
    }
    if (KeyUp(KeyCode::Alpha1)) {
        AddResource(GameParamType::Wood);
    }
    if (KeyUp(KeyCode::Alpha2)) {
        AddResource(GameParamType::Stone);
    }
    if (KeyUp(KeyCode::Alpha3)) {
        AddResource(GameParamType::Iron);
    }
    if (KeyUp(KeyCode::Alpha4)) {
        AddResource(GameParamType::Fish);
    }
    if (KeyUp(KeyCode::N)) {
        if (const auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            game->LoadNexLevel();
        }
    }
    if (KeyUp(KeyCode::M)) {
        SpawnSoft();
    }
}

bool Cheats::IsKeyDown(Engine::KeyCode key) {
    return Engine::Input::Current().KeyDown(key);
}

// Either key ends either speed-up: at 3, F12 returns to 1 rather than going to 10. From a pause
// (0) the value is set at once, which also ends the pause.
void Cheats::CheckTimeScale(float value) {
    Engine::Time::SetTimeScale(Engine::Time::TimeScale() > 1.0f ? 1.0f : value);
}

void Cheats::AddSoft() {
    if (const auto game = GeneralTools::Model::Models::Get<GameModel>()) {
        game->AddMoney(MONEY_PER_PRESS);
    }
}

void Cheats::AddResources() {
    const auto points = GeneralTools::Model::Models::Get<BasePointContainer>();
    if (!points) {
        return;
    }
    for (const auto& point : points->GetPoints(PointType::Cook)) {
        CookComponent* cook = point->Builded() ? point->GetComponent<CookComponent>() : nullptr;
        if (cook == nullptr || cook->ParentTransform() == nullptr) {
            continue;
        }
        // The pool may give fewer than ITEMS_PER_KITCHEN items; the first null ends this kitchen's
        // share and the loop goes on to the next kitchen.
        for (int i = 0; i < ITEMS_PER_KITCHEN; ++i) {
            ICollectableItem* item = StackItems::Pop(cook->InResourceType(), cook->ParentTransform());
            if (item == nullptr) {
                break;
            }
            // The position is asked for before AddItem, while the item is not yet part of the
            // kitchen's stack.
            item->GetTransform()->SetPosition(cook->NextItemPosition(*item));
            cook->AddItem(item);
        }
    }
}

void Cheats::SpawnSoft() {
    if (const auto coins = GeneralTools::Model::Models::Get<CoinContainer>()) {
        coins->SpawnCoins(COINS_PER_PRESS, COINS_POSITION, false);
    }
}

}  // namespace Game::Scripts
