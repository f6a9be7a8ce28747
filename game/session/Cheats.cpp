#include "game/session/Cheats.h"

#include "engine/platform/Input.h"
#include "framework/model/Models.h"
#include "game/session/GameModel.h"

namespace Game::Scripts {

void Cheats::Update() {
    if (!Engine::Input::Current().KeyUp(Engine::KeyCode::N)) {
        return;
    }
    if (const auto game = GeneralTools::Model::Models::Get<GameModel>()) {
        game->LoadNexLevel();
    }
}

}  // namespace Game::Scripts
