#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Game::Scripts {

// The install-attribution service as the game uses it: set up with a developer key and an application id,
// started, then sent events whose values are texts.
class IAttributionService {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttributionService() = default;
    virtual void Init(const std::string& developerKey, const std::string& applicationId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

}  // namespace Game::Scripts
