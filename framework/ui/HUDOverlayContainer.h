#pragma once

#include "framework/ui/BaseWindow.h"

namespace GeneralTools::UI {

// The window that stays visible while closed and carries HUD elements moved above other windows.
class HUDOverlayContainer : public BaseWindow {
public:
    void Init() override;
};

}  // namespace GeneralTools::UI
