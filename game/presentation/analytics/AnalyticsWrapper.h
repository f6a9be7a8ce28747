#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/AppEvent.h"
#include "framework/events/AppEventsProvider.h"

namespace Game::Scripts {

// One analytics service as the fan-out sees it: every bus post is handed to it, and it turns the posts its
// service wants into that service's events.
class AnalyticsWrapper {
public:
    using Argument = std::pair<std::string, GeneralTools::AppEventParameter>;

    virtual ~AnalyticsWrapper() = default;
    virtual void SendEvent(const std::string& eventType, const std::vector<Argument>& args) = 0;
    virtual void Init() = 0;
    virtual void ForceSend() {}
    virtual void TutorialStart() {}
    virtual void TutorialComplete() {}
    virtual void TutorialStep(int /*step*/) {}
    virtual void CustomEventProcess(const GeneralTools::AppEvent& /*eventType*/,
                                    const GeneralTools::AppEventParameters& /*parameters*/) {}

protected:
    // Later pairs with a key already taken are dropped.
    static std::map<std::string, GeneralTools::AppEventParameter> ToDictionary(
        const std::vector<Argument>& args) {
        std::map<std::string, GeneralTools::AppEventParameter> map;
        for (const auto& [key, value] : args) {
            map.emplace(key, value);
        }
        return map;
    }
    // The level posts carry the region and the running level number; a post with fewer is not a level
    // report the services could use.
    static bool HasLevelNumbers(const GeneralTools::AppEventParameters& parameters) {
        return parameters.size() >= 2;
    }
};

}  // namespace Game::Scripts
