#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/anim/Animation.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/HealthBarType.h"

namespace Engine {
class UiImage;
}  // namespace Engine

namespace Game::Scripts {

// A world-space health bar, pooled and driven by a health visual component. A station's bar (Point) shows
// its repair icon while the station is below full health.
class HealthBarUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    HealthBarType GetHealthBarType() const { return _healthBarType; }

    void SetPosition(const glm::vec3& worldPosition);
    // The slider shows current of max; a max of 0 or less reads as an empty bar.
    void Redraw(int currentHealth, int maxHealth);

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_healthBarType", &HealthBarUI::_healthBarType),
                          Engine::Field("_healthSlider", &HealthBarUI::_healthSlider),
                          Engine::Field("_animation", &HealthBarUI::_animation),
                          Engine::Field("_count", &HealthBarUI::_count),
                          Engine::Field("_repairIcon", &HealthBarUI::_repairIcon)};
    }

private:
    void Blink();

    HealthBarType _healthBarType = HealthBarType::None;
    Engine::Ref<Engine::Slider> _healthSlider;
    Engine::Ref<Engine::Animation> _animation;
    Engine::Ref<Engine::RichText> _count;
    Engine::Ref<Engine::UiImage> _repairIcon;
};

}  // namespace Game::Scripts
