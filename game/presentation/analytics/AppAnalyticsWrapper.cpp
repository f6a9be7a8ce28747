/*
 * Turns level start and completion posts into app-analytics events and drops all other posts.
 * CustomEventProcess fills the shared value map and passes it to Send, which SendEvent uses too.
 * Nothing reaches the service until Init has been called.
 */
#include "game/presentation/analytics/AppAnalyticsWrapper.h"

#include <utility>

#include "game/core/enums/GameEvents.h"

namespace Game::Scripts {

AppAnalyticsWrapper::AppAnalyticsWrapper(std::shared_ptr<IAppAnalyticsService> service)
    : _source(std::move(service)) {}

void AppAnalyticsWrapper::Init() {
    // Send and ForceSend test this pointer, so calls made before Init do nothing.
    _analyticsService = _source;
}

void AppAnalyticsWrapper::CustomEventProcess(const GeneralTools::AppEvent& eventType,
                                             const GeneralTools::AppEventParameters& parameters) {
    const auto event = eventType.As<GameEvents>();
    if (!event) {
        return;
    }
    _params.clear();
    const bool start = *event == GameEvents::LevelStart;
    if (!start && *event != GameEvents::LevelComplete) {
        return;
    }
    if (!HasLevelNumbers(parameters)) {
        return;
    }
    // Parameters are read by position: a post of 3 and 12 gives Id 3 and Fake_Id 12.
    _params.insert_or_assign("Id", parameters[0]);
    _params.insert_or_assign("Fake_Id", parameters[1]);
    Send(start ? "level_start" : "level_finish", _params);
}

void AppAnalyticsWrapper::Send(const std::string& eventType, const IAppAnalyticsService::Values& values) {
    if (!_analyticsService) {
        return;
    }
    _analyticsService->ReportEvent(eventType, values);
    _analyticsService->SendBuffer();
}

void AppAnalyticsWrapper::SendEvent(const std::string& eventType, const std::vector<Argument>& args) {
    // The map keeps the first value of a repeated key.
    Send(eventType, ToDictionary(args));
}

void AppAnalyticsWrapper::ForceSend() {
    if (_analyticsService) {
        _analyticsService->SendBuffer();
    }
}

}  // namespace Game::Scripts
