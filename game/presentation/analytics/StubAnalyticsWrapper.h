#pragma once

#include "game/presentation/analytics/AnalyticsWrapper.h"

namespace Game::Scripts {

// A wrapper that reports nothing, for a build without analytics services.
class StubAnalyticsWrapper final : public AnalyticsWrapper {
public:
    void Init() override {}
    void SendEvent(const std::string& /*eventType*/, const std::vector<Argument>& /*args*/) override {}
};

}  // namespace Game::Scripts
