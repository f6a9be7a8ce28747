#pragma once

#include <map>
#include <string>

#include "framework/events/AppEventParameter.h"

namespace Game::Scripts {

// The app-analytics service as the game uses it: report an event with its values, send the buffer.
class IAppAnalyticsService {
public:
    using Values = std::map<std::string, GeneralTools::AppEventParameter>;

    virtual ~IAppAnalyticsService() = default;
    virtual void ReportEvent(const std::string& name, const Values& values) = 0;
    virtual void SendBuffer() = 0;
};

}  // namespace Game::Scripts
