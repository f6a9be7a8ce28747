#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Game::Scripts {

// Placed on a button or element: where the tutorial finger stands on it, its scale and its rotation
// (Euler degrees), in place of the finger's defaults.
class CustomTutorialFingerAnchor : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    glm::vec2 Anchor{0.0f, 0.0f};
    glm::vec3 Scale{1.0f, 1.0f, 1.0f};
    glm::vec3 Rotation{0.0f, 0.0f, 0.0f};

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("Anchor", &CustomTutorialFingerAnchor::Anchor),
                          Engine::Field("Scale", &CustomTutorialFingerAnchor::Scale),
                          Engine::Field("Rotation", &CustomTutorialFingerAnchor::Rotation)};
    }
};

}  // namespace Game::Scripts
