/*
 * Turns an amount of some kind into a staggered burst of pooled icons. Both Show overloads end in
 * Burst, which looks up the kind's setup, works out the icon count and launches each icon through
 * ShowBubble. When an icon lands, its handler calls OnCompleted, which raises the event and
 * recycles the icon. The list of bubbles holds those still in flight.
 */
#include "game/presentation/overlays/ResourceBubblesContainer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "framework/pooling/Pool.h"
#include "framework/ui/BaseButton.h"
#include "game/presentation/overlays/ResourceBubbleUI.h"

namespace Game::Scripts {

using GeneralTools::Pooling::Pool;

void ResourceBubblesContainer::Init() {
    Pool::Spawn<ResourceBubbleUI>(PRESPAWNED_ICONS);
    BaseWindow::Init();
    // The icons are children of this object, so it must be active for them to be visible.
    Owner()->SetActive(true);
}

void ResourceBubblesContainer::OnDestroy() {
    // The items in flight are children of this container and go with it; their tweens are tied to them.
    _bubbles.clear();
    BaseWindow::OnDestroy();
}

int ResourceBubblesContainer::IconCount(const ResourceBubbleSetup& setup, float count) {
    // A setup without a sensible conversion or maximum sends one icon per unit, at least one icon.
    const int conversion = setup.Conversion > 0 ? setup.Conversion : 1;
    const int max = std::max(setup.Max, 1);
    const float perIcon = count / static_cast<float>(conversion);
    // The fraction is cut off before clamping. With Conversion 10 and Max 10, a count of 25 gives
    // 2 icons, 3 gives 0 raised to 1, and 250 gives 25 lowered to 10.
    return std::clamp(static_cast<int>(perIcon), 1, max);
}

void ResourceBubblesContainer::Show(BubbleTypes type, float count, const glm::vec2& screenPosition) {
    if (count == 0.0f) {
        return;
    }
    Burst(screenPosition, type, count);
}

void ResourceBubblesContainer::Show(BubbleTypes type, int count) {
    // Returns before the raycast, which a zero count does not need. Negative counts are dropped
    // later, in Burst.
    if (count == 0) {
        return;
    }
    Burst(BurstStartUnderPointer(), type, static_cast<float>(count));
}

glm::vec2 ResourceBubblesContainer::BurstStartUnderPointer() const {
    const Engine::EventSystem& events = Engine::EventSystem::Current();
    for (const auto& hit : events.RaycastAll(events.PointerPosition())) {
        if (hit.Object == nullptr) {
            continue;
        }
        // Searching the parents lets a hit on a button's label or icon count as the button. The
        // first hit that belongs to one wins, and its own position is used rather than the
        // pointer's.
        if (auto* button =
                hit.Object->GetComponentInParent<Plugins::GeneralTools::Scripts::UI::BaseButton>()) {
            return glm::vec2(button->GetTransform()->Position());
        }
    }
    return {static_cast<float>(Engine::Screen::Width()) / 2.0f,
            static_cast<float>(Engine::Screen::Height()) / 2.0f};
}

void ResourceBubblesContainer::Burst(const glm::vec2& start, BubbleTypes type, float count) {
    if (count < 0.0f) {
        return;
    }
    const auto setup =
        std::find_if(_setups.begin(), _setups.end(),
                     [type](const ResourceBubbleSetup& candidate) { return candidate.Type == type; });
    if (setup == _setups.end()) {
        return;
    }
    Owner()->SetActive(true);
    const float amount = count / static_cast<float>(setup->Conversion > 0 ? setup->Conversion : 1);
    const int icons = IconCount(*setup, count);
    Engine::RectTransform* target = setup->Target.Get();
    // Without a target the icons scatter and then fly back to the start.
    const glm::vec2 targetPosition =
        target != nullptr ? glm::vec2(target->GetTransform()->Position()) : start;
    float delay = 0.0f;
    for (int i = 0; i < icons; ++i) {
        // ShowBubble has already set the positions and created the tween, which SetRange and
        // SetDelay depend on, so they must follow it.
        ShowBubble(start, targetPosition).Redraw(type, amount).SetRange(_range).SetDelay(delay);
        // With the default step of 0.02 the first three icons get delays of 0, 0.02 and 0.04, and
        // a tenth gets 0.18.
        delay += _animDelay;
    }
}

ResourceBubbleUI& ResourceBubblesContainer::ShowBubble(const glm::vec2& start, const glm::vec2& target) {
    ResourceBubbleUI* bubble = Pool::Pop<ResourceBubbleUI>(GetTransform());
    // Set anew for each flight, since OnCompleted clears it before the icon is parked.
    bubble->OnEventCompleted = [this](ResourceBubbleUI& landed) { OnCompleted(landed); };
    bubble->SetPositions(start, target)
        .SetTimings(_firstPhaseDuration, _secondPhaseDuration, _secondPhaseDelay)
        .SetPhase(ResourceBubbleUI::Phase::First);
    // Started with no delay, because Burst sets the stagger afterwards on the tween created here.
    bubble->StartTween(_firstPhaseDuration, 0.0f);
    _bubbles.push_back(bubble);
    return *bubble;
}

void ResourceBubblesContainer::OnCompleted(ResourceBubbleUI& bubble) {
    // Raised before the icon is parked, so a listener that starts another burst cannot be handed
    // this same icon.
    BubbleComplete.Invoke(bubble.BubbleType());
    bubble.OnEventCompleted = nullptr;
    Pool::PushToPool(&bubble);
    // Only the address is compared here; the parked icon itself is not read.
    std::erase(_bubbles, &bubble);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ResourceBubblesContainer)
