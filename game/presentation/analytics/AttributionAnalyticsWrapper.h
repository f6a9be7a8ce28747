#pragma once

#include <memory>
#include <string>

#include "game/presentation/analytics/AnalyticsWrapper.h"
#include "game/presentation/analytics/IAttributionService.h"

namespace Game::Scripts {

// Sends "level_start" and "level_finish" (with the result "win") to the install-attribution service, every
// value as text.
class AttributionAnalyticsWrapper final : public AnalyticsWrapper {
public:
    // The developer key and the application id are settings passed to the service as they are.
    AttributionAnalyticsWrapper(std::shared_ptr<IAttributionService> service, std::string developerKey,
                                std::string applicationId);

    void Init() override;
    void SendEvent(const std::string& /*eventType*/, const std::vector<Argument>& /*args*/) override {}
    void CustomEventProcess(const GeneralTools::AppEvent& eventType,
                            const GeneralTools::AppEventParameters& parameters) override;

private:
    void SendCustomEvent(const std::string& eventName, const std::vector<Argument>& args);

    std::shared_ptr<IAttributionService> _service;
    std::string _developerKey;
    std::string _applicationId;
};

}  // namespace Game::Scripts
