/*
 * Translates level start and completion posts into attribution events. CustomEventProcess filters
 * the posts and builds the arguments, then SendCustomEvent turns the values into text and calls
 * the service. The service is used without a null check, so the constructor needs a real one.
 */
#include "game/presentation/analytics/AttributionAnalyticsWrapper.h"

#include <utility>

#include "game/core/enums/GameEvents.h"

namespace Game::Scripts {

AttributionAnalyticsWrapper::AttributionAnalyticsWrapper(std::shared_ptr<IAttributionService> service,
                                                         std::string developerKey, std::string applicationId)
    : _service(std::move(service)),
      _developerKey(std::move(developerKey)),
      _applicationId(std::move(applicationId)) {}

void AttributionAnalyticsWrapper::Init() {
    // The service gets its key and application id before it is started.
    _service->Init(_developerKey, _applicationId);
    _service->Start();
}

void AttributionAnalyticsWrapper::CustomEventProcess(const GeneralTools::AppEvent& eventType,
                                                     const GeneralTools::AppEventParameters& parameters) {
    const bool start = eventType.Is(GameEvents::LevelStart);
    if (!start && !eventType.Is(GameEvents::LevelComplete)) {
        return;
    }
    if (!HasLevelNumbers(parameters)) {
        return;
    }
    // The two posted values are taken by position, region first; level_random is 0 in every event.
    std::vector<Argument> args{
        {"level_number", parameters[0]}, {"level_count", parameters[1]}, {"level_random", 0}};
    // Only a completion has a result, so level_finish carries four values and level_start three.
    if (!start) {
        args.emplace_back("result", "win");
    }
    SendCustomEvent(start ? "level_start" : "level_finish", args);
}

void AttributionAnalyticsWrapper::SendCustomEvent(const std::string& eventName,
                                                  const std::vector<Argument>& args) {
    IAttributionService::Values values;
    for (const auto& [key, value] : args) {
        values.emplace_back(key, value.Text());
    }
    _service->SendEvent(eventName, values);
}

}  // namespace Game::Scripts
