#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/ui/BaseWindow.h"

namespace UiTestTypes {

// Windows that write what happens to them into one journal.
class JournalWindow : public GeneralTools::UI::BaseWindow {
public:
    static inline std::vector<std::string> Journal;
    void Reset() override { Journal.push_back(Owner()->Name() + ":Reset"); }
};

class WindowA : public JournalWindow {};
class WindowB : public JournalWindow {};

// A window whose close button and backdrop say so before closing.
class ConfirmWindow : public JournalWindow {
public:
    void OnPressedClose() override {
        Journal.push_back(Owner()->Name() + ":OnPressedClose");
        JournalWindow::OnPressedClose();
    }
};

// A window that animates even while window animations are skipped.
class AlwaysAnimatedWindow : public JournalWindow {
public:
    bool DontSkipAnims() const override { return true; }
};

// A window made from a template only.
class TemplateWindow : public JournalWindow {};

}  // namespace UiTestTypes
