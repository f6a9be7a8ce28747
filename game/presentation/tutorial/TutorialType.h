/*
 * Lists the tutorials and pairs each value with its name for logs. A tutorial panel starts as None
 * until its _type field says otherwise.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// The tutorials, in the order they follow one another.
enum class TutorialType : std::int32_t {
    None = 0,
    PickUpTutorial = 1,
    BuildFishermanPoint = 2,
    BuildCookPoint = 3,
    BuildTablePoint = 4,
    FetchFish = 5,
    FetchSushi = 6,
    UpgradeTutorial = 7
};
// The table repeats the enumerators by hand, so a new tutorial has to be added both here and
// above.
FRONTIER_ENUM(TutorialType, {TutorialType::None, "None"}, {TutorialType::PickUpTutorial, "PickUpTutorial"},
              {TutorialType::BuildFishermanPoint, "BuildFishermanPoint"},
              {TutorialType::BuildCookPoint, "BuildCookPoint"},
              {TutorialType::BuildTablePoint, "BuildTablePoint"}, {TutorialType::FetchFish, "FetchFish"},
              {TutorialType::FetchSushi, "FetchSushi"}, {TutorialType::UpgradeTutorial, "UpgradeTutorial"})

}  // namespace Game::Scripts
