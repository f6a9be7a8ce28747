#pragma once

#include "engine/core/EnumNames.h"

namespace Plugins::GeneralTools::Scripts::UI {

// Which way a UI element's animation leads: shown or hidden.
enum class GuiAnimType { Open = 0, Close = 1 };
FRONTIER_ENUM(GuiAnimType, {GuiAnimType::Open, "Open"}, {GuiAnimType::Close, "Close"})

}  // namespace Plugins::GeneralTools::Scripts::UI
