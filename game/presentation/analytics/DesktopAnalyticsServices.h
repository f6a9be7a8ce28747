#pragma once

#include <memory>
#include <string>

#include "game/presentation/analytics/AnalyticsRecorder.h"
#include "game/presentation/analytics/IAppAnalyticsService.h"
#include "game/presentation/analytics/IAttributionService.h"

namespace Game::Scripts {

// The desktop stand-in of the app-analytics service: records each call and logs one line per event; it
// sends nothing.
class DesktopAppAnalytics final : public IAppAnalyticsService {
public:
    explicit DesktopAppAnalytics(std::shared_ptr<AnalyticsRecorder> recorder);
    void ReportEvent(const std::string& name, const Values& values) override;
    void SendBuffer() override;

private:
    std::shared_ptr<AnalyticsRecorder> _recorder;
};

// The desktop stand-in of the install-attribution service: records each call and logs one line per event;
// it sends nothing. The developer key is never logged or recorded, only whether one was given.
class DesktopAttribution final : public IAttributionService {
public:
    explicit DesktopAttribution(std::shared_ptr<AnalyticsRecorder> recorder);
    void Init(const std::string& developerKey, const std::string& applicationId) override;
    void Start() override;
    void SendEvent(const std::string& name, const Values& values) override;
    bool HasDeveloperKey() const { return _hasDeveloperKey; }

private:
    std::shared_ptr<AnalyticsRecorder> _recorder;
    bool _hasDeveloperKey = false;
};

}  // namespace Game::Scripts
