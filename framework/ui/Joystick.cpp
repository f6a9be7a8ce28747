/*
 * Turns a press or drag into an input vector measured in background radii. PrepareLayout has to
 * run first, to find the canvas and centre the pivots. OnDrag then restricts the axes, lets
 * HandleInput apply the dead zone and the length limit, and places the handle from the result.
 * Horizontal and Vertical read the stored input, snapped if asked for, until a release zeroes it.
 */
#include "framework/ui/Joystick.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

void Joystick::PrepareLayout() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    baseRect = GetComponent<Engine::RectTransform>();
    canvas = GetComponentInParent<Engine::Canvas>();
    if (!canvas) {
        Engine::Log::Error("The Joystick is not placed inside a canvas");
    }
    const glm::vec2 center(0.5f);
    if (background) {
        // A centred pivot makes the background's position its middle, from which OnDrag measures
        // the finger.
        background->SetPivot(center);
    }
    if (handle) {
        handle->SetAnchorMin(center);
        handle->SetAnchorMax(center);
        handle->SetPivot(center);
        handle->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

void Joystick::OnPointerDown(Engine::PointerEventData& eventData) {
    PointerDown.Invoke();
    OnDrag(eventData);
}

void Joystick::OnDrag(Engine::PointerEventData& eventData) {
    cam = nullptr;
    if (canvas && canvas->GetRenderMode() == Engine::RenderMode::ScreenSpaceCamera) {
        cam = canvas->WorldCamera();
    }
    if (!background || !handle || !canvas) {
        return;
    }
    const glm::vec2 position =
        Engine::RectTransform::WorldToScreenPoint(cam, background->GetTransform()->Position());
    const glm::vec2 radius = background->SizeDelta() / 2.0f;
    // Pixels over the radius in pixels: with a radius of 100, a scale factor of 2 and the finger
    // 100 pixels right of the centre, input.x is 0.5.
    input = (eventData.Position - position) / (radius * canvas->ScaleFactor());
    // Runs before the length is taken, so movement along a disabled axis counts towards neither
    // the dead zone nor the limit.
    FormatInput();
    const float magnitude = glm::length(input);
    HandleInput(magnitude, magnitude > 0.0f ? input / magnitude : glm::vec2(0.0f), radius, cam);
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 /*radius*/,
                           Engine::Camera* /*camera*/) {
    if (magnitude > deadZone) {
        if (magnitude > 1.0f) {
            input = normalised;
        }
    } else {
        input = glm::vec2(0.0f);
    }
}

void Joystick::FormatInput() {
    if (axisOptions == ::AxisOptions::Horizontal) {
        input.y = 0.0f;
    } else if (axisOptions == ::AxisOptions::Vertical) {
        input.x = 0.0f;
    }
}

float Joystick::Horizontal() const {
    return snapX ? SnapFloat(input.x, ::AxisOptions::Horizontal) : input.x;
}

float Joystick::Vertical() const {
    return snapY ? SnapFloat(input.y, ::AxisOptions::Vertical) : input.y;
}

float Joystick::SnapFloat(float value, ::AxisOptions snapAxis) const {
    if (value == 0.0f) {
        return value;
    }
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    if (axisOptions != ::AxisOptions::Both) {
        return sign;
    }
    const float length = glm::length(input);
    // Degrees between the input and straight up.
    const float angle =
        length > 0.0f ? glm::degrees(std::acos(std::clamp(input.y / length, -1.0f, 1.0f))) : 0.0f;
    // An axis gives 0 within 22.5 degrees of the other one: input (0.3, 0.9) lies about 18 degrees
    // from up, so Horizontal is 0 and Vertical 1, while an exact diagonal sets both.
    if (snapAxis == ::AxisOptions::Horizontal) {
        return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    }
    if (snapAxis == ::AxisOptions::Vertical) {
        return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
    }
    return value;
}

void Joystick::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    input = glm::vec2(0.0f);
    if (handle) {
        handle->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

glm::vec2 Joystick::ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const {
    if (!baseRect || !background) {
        return glm::vec2(0.0f);
    }
    glm::vec2 local(0.0f);
    if (!Engine::RectTransform::ScreenPointToLocalPointInRectangle(*baseRect, screenPosition, cam, local)) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 size = baseRect->SizeDelta();
    // The local point counts from the rect's pivot; adding the pivot's share counts it from the
    // lower left corner, and subtracting the anchor's share from the background's anchor. With
    // size 400, pivot 0.5 and anchor 0, -100 becomes 100.
    return local - background->AnchorMax() * size + baseRect->Pivot() * size;
}

void Joystick::ShowBackground(bool shown) {
    if (background) {
        background->Owner()->SetActive(shown);
    }
}

void Joystick::FollowFinger(float magnitude, glm::vec2 normalised, glm::vec2 radius, float threshold) {
    if (background && magnitude > threshold) {
        // With threshold 1, magnitude 1.5 and radius 100 the base moves 50 units towards the
        // finger.
        const glm::vec2 difference = normalised * (magnitude - threshold) * radius;
        background->SetAnchoredPosition(background->AnchoredPosition() + difference);
    }
}

FRONTIER_REGISTER_COMPONENT(Joystick)
