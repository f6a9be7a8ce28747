#pragma once

#include <memory>

#include "game/presentation/analytics/AnalyticsWrapper.h"
#include "game/presentation/analytics/IAppAnalyticsService.h"

namespace Game::Scripts {

// Reports "level_start" and "level_finish" with the posted region ("Id") and running level ("Fake_Id") to
// the app-analytics service, which sends its buffer after every event.
class AppAnalyticsWrapper final : public AnalyticsWrapper {
public:
    explicit AppAnalyticsWrapper(std::shared_ptr<IAppAnalyticsService> service);

    void Init() override;
    void SendEvent(const std::string& eventType, const std::vector<Argument>& args) override;
    void ForceSend() override;
    void CustomEventProcess(const GeneralTools::AppEvent& eventType,
                            const GeneralTools::AppEventParameters& parameters) override;

private:
    void Send(const std::string& eventType, const IAppAnalyticsService::Values& values);

    std::shared_ptr<IAppAnalyticsService> _source;
    std::shared_ptr<IAppAnalyticsService> _analyticsService;
    // Reused for every event.
    IAppAnalyticsService::Values _params;
};

}  // namespace Game::Scripts
