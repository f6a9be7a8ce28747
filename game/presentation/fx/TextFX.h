#pragma once

#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "game/presentation/fx/BaseFX.h"

namespace Game::Scripts {

// A floating world-space text shown beside another effect (the amount of a money pay-out).
class TextFX : public BaseFX {
public:
    // Sets the label's text; returns this effect.
    TextFX* Init(const std::string& text);
    std::string Text() const;

    static constexpr auto Fields() { return std::tuple{Engine::Field("_label", &TextFX::_label)}; }

private:
    Engine::Ref<Engine::RichText> _label;
};

}  // namespace Game::Scripts
