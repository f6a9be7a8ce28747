#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseUI.h"

// Which axes a stick reports.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };
FRONTIER_ENUM(AxisOptions, {AxisOptions::Both, "Both"}, {AxisOptions::Horizontal, "Horizontal"},
              {AxisOptions::Vertical, "Vertical"})

// Where a variable stick shows its base.
enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };
FRONTIER_ENUM(JoystickType, {JoystickType::Fixed, "Fixed"}, {JoystickType::Floating, "Floating"},
              {JoystickType::Dynamic, "Dynamic"})

// The on-screen analog stick: a press and drag on its background give an input vector of length at most 1,
// with a dead zone, a handle range (in background radii), an axis restriction and optional snapping of each
// axis to -1, 0 or 1. The stick is a UI of the registry that is never initialised or opened.
class Joystick : public GeneralTools::UI::BaseUI,
                 public Engine::IPointerDownHandler,
                 public Engine::IDragHandler,
                 public Engine::IPointerUpHandler {
public:
    // Raised at the start of each press.
    GeneralTools::Event<> PointerDown;

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value) { handleRange = std::abs(value); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = std::abs(value); }
    ::AxisOptions GetAxisOptions() const { return axisOptions; }
    void SetAxisOptions(::AxisOptions value) { axisOptions = value; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool value) { snapX = value; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool value) { snapY = value; }

    float Horizontal() const;
    float Vertical() const;
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }
    glm::vec2 Input() const { return input; }

    virtual void PrepareLayout();
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    static constexpr auto Fields() {
        return std::tuple_cat(
            GeneralTools::UI::BaseUI::Fields(),
            std::tuple{Engine::Field("handleRange", &Joystick::handleRange),
                       Engine::Field("deadZone", &Joystick::deadZone),
                       Engine::Field("axisOptions", &Joystick::axisOptions),
                       Engine::Field("snapX", &Joystick::snapX), Engine::Field("snapY", &Joystick::snapY),
                       Engine::Field("background", &Joystick::background),
                       Engine::Field("handle", &Joystick::handle)});
    }

protected:
    void Start() override { PrepareLayout(); }
    // Zero inside the dead zone, the unit vector beyond the background's edge, else the input as it is.
    virtual void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius, Engine::Camera* camera);
    // The anchored position in the stick's own rect that puts the background under a screen point.
    glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const;
    void ShowBackground(bool shown);
    // Moves the base by how far the finger was dragged beyond threshold radii, so that it follows the finger.
    void FollowFinger(float magnitude, glm::vec2 normalised, glm::vec2 radius, float threshold);

    float handleRange = 1.0f;
    float deadZone = 0.0f;
    ::AxisOptions axisOptions = ::AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Engine::Ref<Engine::RectTransform> background;
    Engine::Ref<Engine::RectTransform> handle;
    Engine::Ref<Engine::RectTransform> baseRect;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Camera* cam = nullptr;
    glm::vec2 input{0.0f};

private:
    void FormatInput();
    float SnapFloat(float value, ::AxisOptions snapAxis) const;
};
