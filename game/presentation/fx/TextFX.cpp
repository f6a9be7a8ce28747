/*
 * Writes and reads the text of an effect's label, and registers the effect as a component.
 */
#include "game/presentation/fx/TextFX.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RichText.h"

namespace Game::Scripts {

TextFX* TextFX::Init(const std::string& text) {
    // Without a label the text is dropped, and Text() returns an empty string.
    if (auto* label = _label.Get()) {
        label->SetText(text);
    }
    return this;
}

std::string TextFX::Text() const {
    const auto* label = _label.Get();
    return label != nullptr ? label->Text() : std::string();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TextFX)
