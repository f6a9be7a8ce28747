#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Format.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/tools/Direction.h"

namespace GeneralTools::Tools {

// Helpers over the UI toolkit's elements: alpha, the side a panel slides out to and how far, pointer-event
// wiring, a shake, and colour tags for the rich-text renderer.
class UIExtensionsMethods {
public:
    // Sets the alpha of the colour, keeping red, green and blue.
    static Engine::UiImage& SetAlpha(Engine::UiImage& image, float alpha);
    static Engine::RichText& SetAlpha(Engine::RichText& label, float alpha);

    // The screen side to which the rect slides out, from its anchors.
    static Direction GetHideDirection(const Engine::RectTransform& rect);
    // How far along the direction (None: the hide direction) the rect must move to leave the screen: its
    // distance from its anchor plus its own width or height.
    static glm::vec2 GetOutOffScreenDelta(const Engine::RectTransform& rect, Direction direction);
    // The same, measured with the rect at the given anchored position.
    static glm::vec2 GetOutOffScreenDelta(const Engine::RectTransform& rect, Direction direction,
                                          glm::vec2 anchoredPosition);
    // The rect's local position moved out of the screen (z unchanged).
    static glm::vec3 GetOutOffScreenPos(const Engine::RectTransform& rect, Direction direction);

    // Adds a listener for the pointer event type to the trigger's first entry of that type (made when
    // absent).
    static void AddCallback(Engine::EventTrigger& eventTrigger, Engine::EventTriggerType triggerType,
                            std::function<void()> callback);

    // Completes the rect's running tweens, then shakes its position for 0.8 s.
    static Engine::Tween ShakePosition(Engine::RectTransform& rect);

    // "<color=#RRGGBB>" for the rich-text renderer.
    static std::string ToColorTag(const Engine::Color& color);
    template <class T>
    static std::string ToColoredStr(const T& value, const Engine::Color& color) {
        return Engine::Format("{0}{1}</color>", ToColorTag(color), value);
    }
};

}  // namespace GeneralTools::Tools
