#pragma once

#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

class HudInventory;

// A cell of the HUD's resource strip: the resource's icon and the whole stock in the short format, shown
// only while the stock is not 0.
class HudInventoryElement : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    double Count() const { return _count; }
    GameParamType ResourceType() const { return _resourceType; }
    const std::string& Text() const;

    void Init(HudInventory& inventory, GameParamType resourceType);
    void Redraw();

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_image", &HudInventoryElement::_image),
                          Engine::Field("_text", &HudInventoryElement::_text)};
    }

protected:
    void OnDestroy() override;

private:
    void Unhook();

    Engine::Ref<Engine::UiImage> _image;
    Engine::Ref<Engine::RichText> _text;
    GameParamType _resourceType = GameParamType::None;
    Engine::Ref<HudInventory> _hud;
    double _count = 0.0;
    std::shared_ptr<GameParam> _gameParam;
    GeneralTools::Event<>::Id _hook = 0;
};

}  // namespace Game::Scripts
