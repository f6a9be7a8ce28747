#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// The stages of start-up, in the order the loader goes through them.
enum class LoaderState {
    None = 0,
    Started = 1,
    InitializingComponents = 2,
    LoadingSave = 3,
    Finishing = 4,
    Finished = 5
};
FRONTIER_ENUM(LoaderState, {LoaderState::None, "None"}, {LoaderState::Started, "Started"},
              {LoaderState::InitializingComponents, "InitializingComponents"},
              {LoaderState::LoadingSave, "LoadingSave"}, {LoaderState::Finishing, "Finishing"},
              {LoaderState::Finished, "Finished"})

}  // namespace Game::Scripts
