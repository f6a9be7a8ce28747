/*
 * Works out from a rect's anchors which screen edge it belongs to and how far it must travel to
 * pass that edge, and adds small helpers for alpha, pointer callbacks, a shake and colour tags.
 * GetOutOffScreenPos builds on GetOutOffScreenDelta, which asks GetHideDirection when the caller
 * gives no direction. The functions keep no state between calls; what they change is the element
 * passed in.
 */
#include "framework/tools/UIExtensionsMethods.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/tools/MathExtensionMethods.h"
#include "framework/tools/UsefulExtensionsMethods.h"

namespace GeneralTools::Tools {

namespace {

bool Near(float a, float b) {
    return MathExtensionMethods::EqualTo(a, b, MathExtensionMethods::PRECISION);
}

// Clamping first keeps the result within 0 to 255, so ToColorTag prints exactly two hex digits per
// channel. In the default rounding mode halves go to the even number: 0.5 gives 127.5, then 128,
// printed as 80.
int ToByte(float channel) {
    const float clamped = std::fmin(std::fmax(channel, 0.0f), 1.0f);
    return static_cast<int>(std::nearbyint(clamped * 255.0f));
}

}  // namespace

Engine::UiImage& UIExtensionsMethods::SetAlpha(Engine::UiImage& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
    return image;
}

Engine::RichText& UIExtensionsMethods::SetAlpha(Engine::RichText& label, float alpha) {
    label.SetColor(label.GetColor().WithAlpha(alpha));
    return label;
}

Direction UIExtensionsMethods::GetHideDirection(const Engine::RectTransform& rect) {
    const glm::vec2 min = rect.AnchorMin();
    const glm::vec2 max = rect.AnchorMax();
    // The order of the tests settles corners and stretched rects. Minimum anchors (0, 0) give
    // Down, even when the rect spans the whole screen; (0, 1) gives Left; a rect anchored at (1,
    // 1) gives Right; one anchored at (0.5, 0.5) matches nothing and gives None.
    if (Near(min.x, 0.0f)) {
        return Near(min.y, min.x) ? Direction::Down : Direction::Left;
    }
    if (Near(min.y, 0.0f)) {
        return Direction::Down;
    }
    if (Near(max.x, 1.0f)) {
        return Direction::Right;
    }
    if (Near(max.y, 1.0f)) {
        return Direction::Up;
    }
    return Direction::None;
}

glm::vec2 UIExtensionsMethods::GetOutOffScreenDelta(const Engine::RectTransform& rect, Direction direction) {
    return GetOutOffScreenDelta(rect, direction, rect.AnchoredPosition());
}

glm::vec2 UIExtensionsMethods::GetOutOffScreenDelta(const Engine::RectTransform& rect, Direction direction,
                                                    glm::vec2 anchoredPosition) {
    if (direction == Direction::None) {
        direction = GetHideDirection(rect);
    }
    const glm::vec2 size = rect.GetRect().Size();
    float distance = 0.0f;
    switch (direction) {
        case Direction::Left:
        case Direction::Right:
            // The offset's sign is dropped, so the distance never falls below the rect's own size.
            // At x = -100 with width 300 it is 400, and Left turns that into (-400, 0).
            distance = std::abs(anchoredPosition.x) + size.x;
            break;
        case Direction::Up:
        case Direction::Down:
            distance = std::abs(anchoredPosition.y) + size.y;
            break;
        case Direction::None:
            return glm::vec2(0.0f);
    }
    return UsefulExtensionsMethods::ToVec2(direction) * distance;
}

glm::vec3 UIExtensionsMethods::GetOutOffScreenPos(const Engine::RectTransform& rect, Direction direction) {
    const glm::vec2 delta = GetOutOffScreenDelta(rect, direction);
    return rect.GetTransform()->LocalPosition() + glm::vec3(delta, 0.0f);
}

void UIExtensionsMethods::AddCallback(Engine::EventTrigger& eventTrigger,
                                      Engine::EventTriggerType triggerType, std::function<void()> callback) {
    auto& triggers = eventTrigger.Triggers();
    auto entry = std::find_if(triggers.begin(), triggers.end(), [triggerType](const auto& candidate) {
        return candidate.EventId == triggerType;
    });
    if (entry == triggers.end()) {
        triggers.emplace_back();
        triggers.back().EventId = triggerType;
        // The search returned end and emplace_back may have moved the storage, so the iterator is
        // taken afresh.
        entry = triggers.end() - 1;
    }
    entry->Callback.AddListener([callback = std::move(callback)](Engine::PointerEventData&) {
        if (callback) {
            callback();
        }
    });
}

Engine::Tween UIExtensionsMethods::ShakePosition(Engine::RectTransform& rect) {
    // Tweens may be keyed by the rect or by its transform, so both are finished first; otherwise
    // an earlier shake would still be moving the position this one starts from.
    Engine::Tweens::Complete(static_cast<const void*>(&rect));
    Engine::Tweens::Complete(static_cast<const void*>(rect.GetTransform()));
    return Engine::Tweens::ShakePosition(rect.GetTransform(), 0.8f, glm::vec3(10.0f), 50, 50.0f, false, true);
}

std::string UIExtensionsMethods::ToColorTag(const Engine::Color& color) {
    char tag[32];
    std::snprintf(tag, sizeof(tag), "<color=#%02X%02X%02X>", ToByte(color.r), ToByte(color.g),
                  ToByte(color.b));
    return tag;
}

}  // namespace GeneralTools::Tools
