#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/presentation/hud/BadgeNotificationType.h"

namespace Game::Scripts {

// A count badge on a HUD element; hidden at 0. A task badge shows "!" with its completed or active mark.
class BadgeNotification : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    BadgeNotificationType Type() const { return _type; }
    void Redraw(int count);

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_type", &BadgeNotification::_type),
                          Engine::Field("_complete", &BadgeNotification::_complete),
                          Engine::Field("_active", &BadgeNotification::_active),
                          Engine::Field("_text", &BadgeNotification::_text)};
    }

private:
    BadgeNotificationType _type = BadgeNotificationType::None;
    Engine::Ref<Engine::UiImage> _complete;
    Engine::Ref<Engine::UiImage> _active;
    Engine::Ref<Engine::RichText> _text;
};

}  // namespace Game::Scripts
