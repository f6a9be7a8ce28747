#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Game::Scripts {

// A round world-space progress marker: a filled image placed at a world position.
class CycleProgress : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    void SetPosition(const glm::vec3& position);
    // The bar's fill, 0 to 1.
    void UpdateUI(float value);
    void SetColor(const Engine::Color& color);

    static constexpr auto Fields() { return std::tuple{Engine::Field("_bar", &CycleProgress::_bar)}; }

private:
    Engine::Ref<Engine::UiImage> _bar;
};

}  // namespace Game::Scripts
