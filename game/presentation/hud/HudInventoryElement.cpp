/*
 * Runs one cell of the resource strip. Init binds the cell to a resource's parameter, and from
 * then on the parameter's update event drives Redraw, which refreshes the count, the label, the
 * cell's visibility and the strip's background.
 */
#include "game/presentation/hud/HudInventoryElement.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/numbers/PrettyPrint.h"
#include "game/core/sprites/GameResourcesTools.h"
#include "game/presentation/hud/HudGame.h"
#include "game/presentation/hud/HudInventory.h"

namespace Game::Scripts {

const std::string& HudInventoryElement::Text() const {
    static const std::string none;
    const Engine::RichText* text = _text.Get();
    return text != nullptr ? text->Text() : none;
}

void HudInventoryElement::Init(HudInventory& inventory, GameParamType resourceType) {
    _hud = Engine::Ref<HudInventory>(&inventory);
    _resourceType = resourceType;
    if (auto* image = _image.Get()) {
        image->SetSprite(GameResourcesTools::GetSprite(resourceType));
    }
    // Has to come before _gameParam is replaced, since the hook id belongs to the old parameter's
    // event.
    Unhook();
    _gameParam = HudGame::Current().Param(resourceType);
    if (_gameParam) {
        _hook = _gameParam->UpdatedEvent.Add([this] { Redraw(); });
    }
    Redraw();
}

void HudInventoryElement::Redraw() {
    // The count is stored first because the background redraw at the end reads it back through
    // Count(). No parameter counts as a stock of 0, which hides the cell.
    _count = _gameParam ? static_cast<double>(_gameParam->IntValue()) : 0.0;
    if (auto* text = _text.Get()) {
        text->SetText(PrettyPrint::ToFormattedString(_count, "0.##"));
    }
    // A hidden cell stays hooked, so stock going from 0 to 3 runs Redraw and brings it back.
    Owner()->SetActive(_count != 0.0);
    if (auto* hud = _hud.Get()) {
        hud->RedrawInventoryBackground();
    }
}

void HudInventoryElement::Unhook() {
    if (_gameParam) {
        _gameParam->UpdatedEvent.Remove(_hook);
    }
    _hook = 0;
}

void HudInventoryElement::OnDestroy() {
    Unhook();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::HudInventoryElement)
