#pragma once

#include <glm/glm.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseWindow.h"
#include "game/presentation/overlays/BubbleTypes.h"
#include "game/presentation/overlays/ResourceBubbleSetup.h"

namespace Game::Scripts {

class ResourceBubbleUI;

// Bursts of flying icons from a screen point to the HUD target of their kind. Each icon that lands raises
// BubbleComplete with its kind and goes back to the pool.
class ResourceBubblesContainer : public GeneralTools::UI::BaseWindow {
public:
    static constexpr int PRESPAWNED_ICONS = 30;

    GeneralTools::Event<BubbleTypes> BubbleComplete;

    void Init() override;
    // A burst of icons for count from a screen point; nothing for a count of 0 or less or a kind without
    // a setup.
    void Show(BubbleTypes type, float count, const glm::vec2& screenPosition);
    // The same from the pivot of the button under the pointer, else from the screen centre.
    void Show(BubbleTypes type, int count);

    const std::vector<ResourceBubbleUI*>& Bubbles() const { return _bubbles; }
    // How many icons a burst of count sends with the kind's setup (at least 1, at most its Max).
    static int IconCount(const ResourceBubbleSetup& setup, float count);

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseWindow::Fields(),
            std::tuple{Engine::Field("_firstPhaseDuration", &ResourceBubblesContainer::_firstPhaseDuration),
                       Engine::Field("_secondPhaseDelay", &ResourceBubblesContainer::_secondPhaseDelay),
                       Engine::Field("_secondPhaseDuration", &ResourceBubblesContainer::_secondPhaseDuration),
                       Engine::Field("_animDelay", &ResourceBubblesContainer::_animDelay),
                       Engine::Field("_range", &ResourceBubblesContainer::_range),
                       Engine::Field("_setups", &ResourceBubblesContainer::_setups)});
    }

protected:
    void OnDestroy() override;

private:
    void Burst(const glm::vec2& start, BubbleTypes type, float count);
    ResourceBubbleUI& ShowBubble(const glm::vec2& start, const glm::vec2& target);
    void OnCompleted(ResourceBubbleUI& bubble);
    glm::vec2 BurstStartUnderPointer() const;

    float _firstPhaseDuration = 0.2f;
    float _secondPhaseDelay = 0.2f;
    float _secondPhaseDuration = 0.2f;
    float _animDelay = 0.02f;
    float _range = 100.0f;
    std::vector<ResourceBubbleSetup> _setups;
    std::vector<ResourceBubbleUI*> _bubbles;
};

}  // namespace Game::Scripts
