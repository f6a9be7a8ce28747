#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/presentation/windows/tabs/BaseTabContent.h"

namespace Game::Scripts {

class TabWindow;

// One tab of a tab window: its button selects it, and the selected tab shows its panel with its button in
// the active colour while the others hide theirs.
class BaseTab : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;

    // The button selects the tab; the panel makes its rows.
    void Init(TabWindow& window);
    // Asks the tab window to select this tab (through OnSelectEvent).
    virtual void Select();
    // Shown: the active colour, the panel redrawn and shown.
    void OnSelect();
    // Hidden: the inactive colour, the panel hidden.
    void Deselect();
    // The panel redraws, shown or not.
    void UpdateTab();

    GeneralTools::Event<BaseTab*> OnSelectEvent;

    BaseButton* TabButton() const { return _tabButton.Get(); }
    BaseTabContent* Content() const { return _tabContent.Get(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_tabButton", &BaseTab::_tabButton),
                          Engine::Field("_tabContent", &BaseTab::_tabContent),
                          Engine::Field("_tabActiveColor", &BaseTab::_tabActiveColor),
                          Engine::Field("_tabDeactiveColor", &BaseTab::_tabDeactiveColor)};
    }

private:
    void Paint(const Engine::Color& color);

    Engine::Ref<BaseButton> _tabButton;
    Engine::Ref<BaseTabContent> _tabContent;
    Engine::Color _tabActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _tabDeactiveColor{0.6f, 0.6f, 0.6f, 1.0f};
};

}  // namespace Game::Scripts
