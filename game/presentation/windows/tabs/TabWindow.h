#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/presentation/windows/tabs/BaseTab.h"

namespace Game::Scripts {

// A group of tabs of which one is selected: its panel shows, the others' hide.
class TabWindow : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    // Takes the tabs below it whose objects are active, starts them and selects the first; a group without an
    // active tab is logged and selects nothing.
    void StartMe() override;
    // Every tab deselected, then the chosen one selected.
    void SelectTab(BaseTab* tab);
    // Every panel redraws, shown or not.
    void UpdateTab();

    const std::vector<Engine::Ref<BaseTab>>& Tabs() const { return _tabs; }

private:
    std::vector<Engine::Ref<BaseTab>> _tabs;
};

}  // namespace Game::Scripts
