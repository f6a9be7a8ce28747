#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/BaseWindow.h"

namespace Game::Scripts {

class BaseHud;

// The window that holds the game's HUDs; the game asks it for the HUD of an id.
class HudContainer : public GeneralTools::UI::BaseWindow {
public:
    // Gathers the HUDs below (inactive ones too).
    void Init() override;
    // The first HUD of the id; null when none has it.
    BaseHud* GetHud(int id) const;

private:
    std::vector<Engine::Ref<BaseHud>> _huds;
};

}  // namespace Game::Scripts
