#include "framework/events/AppEventsProvider.h"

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
    LastEventSlot() = {action, parameters};
    Action().Invoke(action, parameters);
}

const std::pair<AppEvent, AppEventParameters>& AppEventsProvider::LastEvent() {
    return LastEventSlot();
}

void AppEventsProvider::Reset() {
    Action().Clear();
    LastEventSlot() = {};
}

}  // namespace GeneralTools
