#pragma once

#include "engine/core/EnumNames.h"

namespace GeneralTools::UI {

// The lifecycle of a screen UI.
enum class GUIState { NotInitialized = 0, Opened = 1, Closed = 2 };
FRONTIER_ENUM(GUIState, {GUIState::NotInitialized, "NotInitialized"}, {GUIState::Opened, "Opened"},
              {GUIState::Closed, "Closed"})

}  // namespace GeneralTools::UI
