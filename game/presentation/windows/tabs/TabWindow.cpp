/*
 * Keeps a group of tabs in which one panel shows at a time. StartMe collects the tabs and listens
 * to their select events, and both a click and the initial choice end in SelectTab.
 */
#include "game/presentation/windows/tabs/TabWindow.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void TabWindow::StartMe() {
    _tabs.clear();
    Engine::Ref<TabWindow> self(this);
    // The window is usually closed, so inactive, when its tabs start: a tab counts when its own object is
    // active.
    for (BaseTab* tab : Owner()->GetComponentsInChildren<BaseTab>(true)) {
        if (!tab->Owner()->ActiveSelf()) {
            continue;
        }
        tab->Init(*this);
        tab->OnSelectEvent.Add([self](BaseTab* selected) {
            if (self) {
                self->SelectTab(selected);
            }
        });
        _tabs.emplace_back(tab);
    }
    if (_tabs.empty()) {
        Engine::Log::Error("The tab window {0} has no active tab", Owner()->Name());
        return;
    }
    // Selecting at once also hides the other panels, whatever state the scene left them in.
    SelectTab(_tabs.front().Get());
}

void TabWindow::SelectTab(BaseTab* tab) {
    // The chosen tab is deselected as well, so a click on the tab already shown redraws its panel.
    // A null tab leaves every panel hidden.
    for (const auto& each : _tabs) {
        if (BaseTab* live = each.Get()) {
            live->Deselect();
        }
    }
    if (tab != nullptr) {
        tab->OnSelect();
    }
}

void TabWindow::UpdateTab() {
    for (const auto& each : _tabs) {
        if (BaseTab* live = each.Get()) {
            live->UpdateTab();
        }
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TabWindow)
