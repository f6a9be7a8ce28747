#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/events/AppEventsProvider.h"
#include "framework/model/BaseModel.h"
#include "game/presentation/analytics/AnalyticsRecorder.h"
#include "game/presentation/analytics/AnalyticsWrapper.h"

namespace Game::Scripts {

// Hands every bus post to each analytics wrapper, the app-analytics one first, then the attribution one,
// which report the start and the completion of levels to their services. On the desktop both services
// are stand-ins that record and log what they are given and send nothing.
class AnalyticsModel : public GeneralTools::Model::BaseModel {
public:
    ~AnalyticsModel() override;

    BaseModel* Init() override;
    void OnAction(const GeneralTools::AppEvent& eventType,
                  const GeneralTools::AppEventParameters& parameters);
    void SendEvent(const std::string& eventName, const std::vector<AnalyticsWrapper::Argument>& parameters);
    // The name of a game event identifier; the integer for any other.
    static std::string GetEventName(const GeneralTools::AppEvent& eventType);

    // What the desktop services were asked, in order.
    const AnalyticsRecorder& Recorder() const { return *_recorder; }
    AnalyticsRecorder& Recorder() { return *_recorder; }

private:
    std::shared_ptr<AnalyticsRecorder> _recorder = std::make_shared<AnalyticsRecorder>();
    std::vector<std::unique_ptr<AnalyticsWrapper>> _analyticsWrappers;
    GeneralTools::AppEventsProvider::ActionEvent::Id _actionHandler = 0;
};

}  // namespace Game::Scripts
