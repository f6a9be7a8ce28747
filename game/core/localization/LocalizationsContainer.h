#pragma once

#include <tuple>
#include <vector>

#include "framework/localization/LocalizationsContainer.h"

namespace Game::Scripts {

// The game's localization asset ("LocalizationsContainer", the framework's asset name): besides the main
// list it is filled with the thousands suffixes ("Exp") and the tutorial texts ("Tutorial"), which the
// import merges into the main list, so at run time they are ordinary tokens.
class LocalizationsContainer : public GeneralTools::Localization::LocalizationsContainer {
public:
    std::vector<GeneralTools::Localization::LocalizationData> Exp;
    std::vector<GeneralTools::Localization::LocalizationData> Tutorial;

    // Appends Exp and then Tutorial to the main list, then normalises it.
    void OnParsed() override;

    static constexpr auto Fields() {
        return std::tuple_cat(GeneralTools::Localization::LocalizationsContainer::Fields(),
                              std::tuple{FRONTIER_FIELD(LocalizationsContainer, Exp),
                                         FRONTIER_FIELD(LocalizationsContainer, Tutorial)});
    }
};

}  // namespace Game::Scripts
