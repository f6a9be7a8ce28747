#pragma once

namespace Game::Scripts {

// Reserved for unit-specific health behaviour; holds nothing yet.
class HealthUnitComponent {
public:
    HealthUnitComponent() = default;
};

}  // namespace Game::Scripts
