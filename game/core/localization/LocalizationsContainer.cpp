/*
 * Merges before the base step, so the added entries are processed too; a second call would append
 * them again.
 */
#include "game/core/localization/LocalizationsContainer.h"

namespace Game::Scripts {

void LocalizationsContainer::OnParsed() {
    Localization.insert(Localization.end(), Exp.begin(), Exp.end());
    Localization.insert(Localization.end(), Tutorial.begin(), Tutorial.end());
    GeneralTools::Localization::LocalizationsContainer::OnParsed();
}

}  // namespace Game::Scripts
