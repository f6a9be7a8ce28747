/*
 * Shows toasts taken from the pool and keeps the live ones in a list, oldest first. Show lifts the
 * present toasts, then plays a new one; when that toast ends it calls back into OnShowed, which
 * returns it to the pool and drops it from the list.
 */
#include "game/presentation/overlays/MessageContainer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/pooling/Pool.h"
#include "game/presentation/overlays/MessageUI.h"

namespace Game::Scripts {

using GeneralTools::Pooling::Pool;

void MessageContainer::Init() {
    Pool::Spawn<MessageUI>(PRESPAWNED_TOASTS);
    BaseWindow::Init();
    Owner()->SetActive(true);
}

void MessageContainer::OnDestroy() {
    // The items in flight are children of this container and go with it; their tweens are tied to them.
    _messages.clear();
    BaseWindow::OnDestroy();
}

void MessageContainer::Show(const std::string& text) {
    const auto shown = static_cast<float>(_messages.size());
    for (std::size_t i = 0; i < _messages.size(); ++i) {
        // Heights are absolute, counted from the list's end: with two toasts up, the older goes to
        // 240 and the newer to 120, leaving 0 for the newcomer.
        _messages[i]->Move((shown - static_cast<float>(i)) * ROW_HEIGHT);
    }
    MessageUI* message = Pool::Pop<MessageUI>(GetTransform());
    if (message == nullptr) {
        return;
    }
    message->Play(text, *message->RectTransform());
    message->OnEventCompleted = [this](MessageUI& ended) { OnShowed(ended); };
    _messages.push_back(message);
}

void MessageContainer::OnShowed(MessageUI& message) {
    // Cleared before pooling, so the parked toast keeps no callback to this container.
    message.OnEventCompleted = nullptr;
    Pool::PushToPool(&message);
    std::erase(_messages, &message);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MessageContainer)
