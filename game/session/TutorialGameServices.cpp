#include "game/session/TutorialGameServices.h"

#include "framework/model/Models.h"
#include "game/presentation/views/MapView.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/points/BasePointView.h"
#include "game/session/CoinContainer.h"
#include "game/session/GameModel.h"
#include "game/session/MainGame.h"
#include "game/session/MapModel.h"
#include "game/session/save/GameSave.h"
#include "game/units/UnitModel.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

using GeneralTools::Model::Models;

bool TutorialGameServices::HasFlag(GameFlag flag) {
    const auto game = Models::Get<GameModel>();
    return game && game->Flags.Has(flag);
}

void TutorialGameServices::SetFlag(GameFlag flag) {
    if (const auto game = Models::Get<GameModel>()) {
        game->Flags.Set(flag);
    }
}

void TutorialGameServices::Save() {
    GameSave::Save();
}

Engine::Transform* TutorialGameServices::CoinSpot() {
    const auto map = Models::Get<MapModel>();
    MapView* view = map ? map->View() : nullptr;
    return view != nullptr ? view->TutorialSpawnSoft() : nullptr;
}

void TutorialGameServices::DropCoins(int count, const glm::vec3& position) {
    if (const auto coins = Models::Get<CoinContainer>()) {
        coins->SpawnCoins(count, position, false);
    }
}

PlayerArrow* TutorialGameServices::GetPlayerArrow() {
    const auto game = Models::Get<GameModel>();
    UnitView* view = game && game->Player() ? game->Player()->View() : nullptr;
    return view != nullptr ? view->GetPlayerArrow() : nullptr;
}

BasePointView* TutorialGameServices::TutorialStation(PointType type) {
    const auto points = Models::Get<BasePointContainer>();
    const auto station = points ? points->GetTutorialModelTypeOf(type, 0) : nullptr;
    return station ? station->View() : nullptr;
}

Engine::Transform* TutorialGameServices::StackParent(PointType type) {
    BasePointView* view = TutorialStation(type);
    return view != nullptr ? view->GetTransform() : nullptr;
}

Engine::Transform* TutorialGameServices::SpawnPoint(PointType type) {
    return StackParent(type);
}

Engine::Transform* TutorialGameServices::ArrowContainer() {
    return MainGame::TutorialArrowContainer();
}

}  // namespace Game::Scripts
