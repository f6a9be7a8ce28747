/*
 * Writes a progress as text and refreshes it on a language change as well. The language hook lives
 * beside the base class's hooks: SetProgress adds it after a successful binding and Destroy
 * removes it.
 */
#include "game/presentation/hud/TextProgressUI.h"

#include "engine/core/Format.h"
#include "engine/core/TypeRegistry.h"
#include "framework/localization/Localization.h"

namespace Game::Scripts {

using GeneralTools::Localization::Localization;

void TextProgressUI::SetProgress(std::shared_ptr<Progress> progress) {
    // Noted now because the move below empties the pointer.
    const bool accepted = progress != nullptr;
    ProgressItemUI::SetProgress(std::move(progress));
    // Rebinding reaches this class's Destroy through the base, which zeroes the id, so the hook is
    // added afresh. A refused null leaves the existing hook alone.
    if (accepted && _languageHook == 0) {
        _languageHook = Localization::LanguageChangedEvent().Add([this] { Redraw(); });
    }
}

void TextProgressUI::Destroy() {
    if (_languageHook != 0) {
        Localization::LanguageChangedEvent().Remove(_languageHook);
        _languageHook = 0;
    }
    ProgressItemUI::Destroy();
}

void TextProgressUI::Redraw() {
    const auto& progress = BoundProgress();
    SetText(progress ? Engine::Format("{0} / {1}", progress->CurrentValue(), progress->TargetValue())
                     : "0 / 0");
}

void TextProgressUI::SetText(const std::string& text) {
    if (auto* fit = _textAutoSize.Get()) {
        fit->SetText(text);
    } else if (auto* label = _text.Get()) {
        label->SetText(text);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TextProgressUI)
