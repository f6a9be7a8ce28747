/*
 * Answers the tiles' questions from whatever game is registered at the moment of the call. Nothing
 * is stored between calls: the region, its tile records and the balance are looked up each time,
 * so a change of region takes effect at once. Each lookup may come back empty, and the methods
 * then give a neutral answer or skip that part of the work.
 */
#include "game/session/TileWorld.h"

#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "framework/model/Models.h"
#include "framework/ui/GameUI.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/save/GameSettings.h"
#include "game/core/save/TilesSaveData.h"
#include "game/presentation/fx/SpawnTileFX.h"
#include "game/presentation/overlays/ResourceBubblesContainer.h"
#include "game/session/DayCycle.h"
#include "game/session/GameData.h"
#include "game/session/GameModel.h"
#include "game/session/GameSpendServices.h"

namespace Game::Scripts {

namespace {

// The pointer is borrowed from the game model's CurrentData; use it within the call and don't keep
// it, as a change of region can replace the data.
GameData* CurrentRegion() {
    const auto game = GeneralTools::Model::Models::Get<GameModel>();
    return game ? game->CurrentData.get() : nullptr;
}

TilesSaveData* RegionTiles() {
    GameData* region = CurrentRegion();
    return region ? region->TilesSaveData().get() : nullptr;
}

}  // namespace

std::shared_ptr<TileData> TileWorld::SavedRecord(int tileId) {
    TilesSaveData* tiles = RegionTiles();
    return tiles ? tiles->Get(tileId) : nullptr;
}

// Without a current region the record is dropped silently.
void TileWorld::KeepRecord(const std::shared_ptr<TileData>& record) {
    if (TilesSaveData* tiles = RegionTiles()) {
        tiles->Add(record);
    }
}

int TileWorld::ExperiencePerTile() {
    const GameBalance* balance = GameBalance::Instance();
    return balance ? balance->ExpPerTile : 0;
}

void TileWorld::GrantExperience(int amount, const glm::vec3& from) {
    if (GameData* region = CurrentRegion()) {
        region->IncreaseExperience(static_cast<float>(amount));
    }
    // The experience counts at once; the HUD's level display catches up as the icons land.
    auto* bubbles = GeneralTools::UI::GameUI::Get<ResourceBubblesContainer>();
    const Engine::Camera* camera = Engine::Camera::Main();
    // The icons are optional: with no bubble container or no main camera the experience has still
    // been added above.
    if (bubbles != nullptr && camera != nullptr) {
        // The projected point has three components; the bubbles take only x and y, so the depth is
        // dropped.
        const glm::vec3 screen = camera->WorldToScreenPoint(from);
        bubbles->Show(BubbleTypes::Experience, static_cast<float>(amount), glm::vec2(screen));
    }
}

// Reads as day when there is no game model or no day cycle yet.
bool TileWorld::IsNight() {
    const auto game = GeneralTools::Model::Models::Get<GameModel>();
    return game && game->DayCycle && game->DayCycle->CurrentState() == DayTime::Night;
}

Engine::Color TileWorld::NightColor() {
    const GameBalance* balance = GameBalance::Instance();
    if (!balance) {
        // White stands in when no balance is loaded; otherwise the balance's byte channels are
        // converted to an engine colour.
        return Engine::Color::White();
    }
    const Color32& night = balance->DayCycleData.NightColor;
    return Engine::Color::FromBytes(night.r, night.g, night.b, night.a);
}

float TileWorld::TransitionTime() {
    const GameBalance* balance = GameBalance::Instance();
    return balance ? balance->DayCycleData.TransitionTime : 0.0f;
}

void TileWorld::ShowOpened(const glm::vec3& position) {
    if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
        game->ShowFx<SpawnTileFX>(position);
    }
    // The setting is stored as "off", hence the negation. The pulse doesn't depend on the game
    // model, so it is given even when no effect could be shown.
    if (!GameSettings::Instance().IsVibrationOff()) {
        Engine::Haptics::Current().Pulse(Engine::HapticPulse::Medium);
    }
}

std::shared_ptr<ISpendPayer> TileWorld::SpendPayer() {
    return GameSpendServices::Payer();
}

std::shared_ptr<ISpendFlights> TileWorld::SpendFlights() {
    return GameSpendServices::Flights();
}

}  // namespace Game::Scripts
