/*
 * Delivers posts through one process-wide subscriber list and remembers the latest one; both live
 * in function-local statics, built on first use, and are emptied by the engine loop's reset hook.
 */
#include "framework/events/AppEventsProvider.h"

#include "engine/core/EngineLoop.h"

namespace GeneralTools {

AppEventsProvider::ActionEvent& AppEventsProvider::Action() {
    static ActionEvent action;
    return action;
}

std::pair<AppEvent, AppEventParameters>& AppEventsProvider::LastEventSlot() {
    static std::pair<AppEvent, AppEventParameters> last;
    return last;
}

void AppEventsProvider::TriggerEvent(const AppEvent& action, const AppEventParameters& parameters) {
    // Stored before delivery, so handlers already find this post in LastEvent; a post made inside
    // a handler replaces it for the handlers after.
    LastEventSlot() = {action, parameters};
    Action().Invoke(action, parameters);
}

const std::pair<AppEvent, AppEventParameters>& AppEventsProvider::LastEvent() {
    return LastEventSlot();
}

void AppEventsProvider::Reset() {
    Action().Clear();
    // The default identifier has type void, so Is is false for every enumeration.
    LastEventSlot() = {};
}

namespace {
// Listeners of the app events went with their models.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { AppEventsProvider::Reset(); },
    Engine::EngineLoop::ResetOrder::MODELS);
}  // namespace

}  // namespace GeneralTools
