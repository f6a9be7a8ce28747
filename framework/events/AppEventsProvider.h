#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/events/AppEvent.h"
#include "framework/events/AppEventParameter.h"
#include "framework/events/Event.h"

namespace GeneralTools {

using AppEventParameters = std::vector<AppEventParameter>;

// The app-wide event bus. A sender posts an identifier with its parameters; every subscriber is called at
// once, in subscription order, and decides by the identifier whether the post concerns it. Delivery walks
// the subscriber list as it stood when the post began (see Event); a post made from inside a handler is
// delivered completely before the outer delivery goes on.
class AppEventsProvider {
public:
    // A subscriber: called with the identifier and the parameters of every post.
    using ActionCallback = std::function<void(const AppEvent&, const AppEventParameters&)>;
    using ActionEvent = Event<const AppEvent&, const AppEventParameters&>;

    // The subscriber list: Action().Add(handler) subscribes, Action().Remove(id) unsubscribes.
    static ActionEvent& Action();

    // Stores the post as the last event, then calls every subscriber with it. Posters without parameters
    // pass an empty list.
    static void TriggerEvent(const AppEvent& action, const AppEventParameters& parameters);

    // The most recent post (identifier and parameters).
    static const std::pair<AppEvent, AppEventParameters>& LastEvent();

    // Forgets every subscriber and the last event (for tests).
    static void Reset();

private:
    static std::pair<AppEvent, AppEventParameters>& LastEventSlot();
};

}  // namespace GeneralTools
