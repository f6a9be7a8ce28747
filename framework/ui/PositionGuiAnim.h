#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <tuple>

#include "framework/tools/Direction.h"
#include "framework/ui/CustomGuiAnim.h"

namespace Plugins::GeneralTools::Scripts::UI {

// Slides the target in from off screen and back out. The hidden position is set on the scene object, or
// worked out from the target's anchors when asked to recalculate.
class PositionGuiAnim : public CustomGuiAnim {
public:
    CustomGuiAnim& PlayAnim(GuiAnimType type, Callback callback) override;
    void PlayOpenAnim(Callback callback) override;
    void PlayCloseAnim(Callback callback) override;
    void Force(GuiAnimType type) override;
    // The hidden position: the shown position moved out by the element's distance from its anchor plus its
    // own width or height, along the hide direction.
    void CalculateOffscreenPos();

    glm::vec2 OutOffScreenPos() const { return _outOffScreenPos; }
    std::optional<glm::vec2> DefaultPos() const { return _defaultPos; }

    static constexpr auto Fields() {
        return std::tuple_cat(
            CustomGuiAnim::Fields(),
            std::tuple{
                Engine::Field("_outOffScreenPos", &PositionGuiAnim::_outOffScreenPos),
                Engine::Field("_recalculateOutOffScreenPos", &PositionGuiAnim::_recalculateOutOffScreenPos),
                Engine::Field("_direction", &PositionGuiAnim::_direction)});
    }

private:
    void RecordDefaultPos();

    glm::vec2 _outOffScreenPos{0.0f};
    bool _recalculateOutOffScreenPos = false;
    ::GeneralTools::Tools::Direction _direction = ::GeneralTools::Tools::Direction::None;
    std::optional<glm::vec2> _defaultPos;
};

}  // namespace Plugins::GeneralTools::Scripts::UI
