#pragma once

#include <string>
#include <vector>

#include "framework/ui/BaseWindow.h"

namespace Game::Scripts {

class MessageUI;

// Stacked toasts, oldest highest: a new one slides in at the bottom and pushes the others up a row each.
class MessageContainer : public GeneralTools::UI::BaseWindow {
public:
    static constexpr int PRESPAWNED_TOASTS = 30;
    static constexpr float ROW_HEIGHT = 120.0f;

    void Init() override;
    void Show(const std::string& text);
    const std::vector<MessageUI*>& Messages() const { return _messages; }

protected:
    void OnDestroy() override;

private:
    void OnShowed(MessageUI& message);

    std::vector<MessageUI*> _messages;
};

}  // namespace Game::Scripts
