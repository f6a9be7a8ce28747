/*
 * Ties a tab's button to its panel. A click only raises OnSelectEvent; the tab window listening to
 * it answers with Deselect and OnSelect, which recolour the button and hide or show the panel's
 * object.
 */
#include "game/presentation/windows/tabs/BaseTab.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void BaseTab::Init(TabWindow& /*window*/) {
    if (BaseButton* button = _tabButton.Get()) {
        // The callback tests this Ref at each click, so a click that comes after the tab is gone
        // does nothing.
        Engine::Ref<BaseTab> self(this);
        button->SetCallback([self] {
            if (self) {
                self->Select();
            }
        });
    }
    if (BaseTabContent* content = _tabContent.Get()) {
        content->StartMe();
    }
}

void BaseTab::Select() {
    OnSelectEvent.Invoke(this);
}

void BaseTab::OnSelect() {
    Paint(_tabActiveColor);
    if (BaseTabContent* content = _tabContent.Get()) {
        // Redrawn before it is shown, so the panel does not appear with values from before it was
        // hidden.
        content->UpdateContent();
        content->Owner()->SetActive(true);
    }
}

void BaseTab::Deselect() {
    Paint(_tabDeactiveColor);
    if (BaseTabContent* content = _tabContent.Get()) {
        content->Owner()->SetActive(false);
    }
}

void BaseTab::UpdateTab() {
    if (BaseTabContent* content = _tabContent.Get()) {
        content->UpdateContent();
    }
}

void BaseTab::Paint(const Engine::Color& color) {
    if (BaseButton* button = _tabButton.Get()) {
        button->SetSpriteColor(color);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::BaseTab)
