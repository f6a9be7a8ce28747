/*
 * Polls the screen's safe area each frame and, when it differs from the last one applied, turns it
 * into anchor fractions for the panel. The axis flags decide whether an axis uses the safe area at
 * all, and the side flags decide which anchors follow it.
 */
#include "framework/ui/SafeArea.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Plugins::GeneralTools::Scripts::SafeArea {

void SafeArea::Awake() {
    UI::BaseUIBehaviour::Awake();
    _panel = GetComponent<Engine::RectTransform>();
    if (!_panel) {
        Engine::Log::Error("Cannot apply safe area - no RectTransform found on {0}", Name());
    }
}

void SafeArea::Update() {
    const Engine::ScreenRect area = GetSafeArea();
    if (area != _lastSafeArea) {
        ApplySafeArea(area);
    }
}

void SafeArea::ApplySafeArea(Engine::ScreenRect rect) {
    // Kept because rect may be widened below; remembering the widened one would make Update see a
    // change every frame.
    const Engine::ScreenRect given = rect;
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    glm::vec2 anchorMin(0.0f);
    glm::vec2 anchorMax(1.0f);
    if (!_x) {
        rect.x = 0.0f;
        rect.width = width;
    }
    if (!_y) {
        rect.y = 0.0f;
        rect.height = height;
    }
    if (_left) {
        anchorMin.x = rect.x / width;
    }
    if (_right) {
        // Right edge as a fraction: x 50 and width 900 on a screen 1000 wide give 0.95. A side not
        // asked for stays at the screen edge.
        anchorMax.x = (rect.x + rect.width) / width;
    }
    if (_bottom) {
        anchorMin.y = rect.y / height;
    }
    if (_top) {
        anchorMax.y = (rect.y + rect.height) / height;
    }
    if (Engine::RectTransform* panel = _panel.Get()) {
        panel->SetAnchorMin(anchorMin);
        panel->SetAnchorMax(anchorMax);
    }
    _lastSafeArea = given;
}

void SafeArea::UpdateOffset() {
    if (!_panel) {
        _panel = GetComponent<Engine::RectTransform>();
    }
    if (Engine::RectTransform* panel = _panel.Get()) {
        panel->SetOffsetMin(glm::vec2(0.0f, _bottomOffset));
    }
}

}  // namespace Plugins::GeneralTools::Scripts::SafeArea

FRONTIER_REGISTER_COMPONENT(Plugins::GeneralTools::Scripts::SafeArea::SafeArea)
