#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "framework/ui/SafeAreaData.h"

namespace Plugins::GeneralTools::Scripts::SafeArea {

// Keeps a full-screen panel inside the screen's safe area (notches, rounded corners) on the sides that are
// asked for. It re-fits only when the safe area changes.
class SafeArea : public UI::BaseUIBehaviour {
public:
    // A simulated device; nothing consults it.
    static inline DeviceType Sim = DeviceType::None;

    Engine::ScreenRect GetSafeArea() const { return Engine::Screen::SafeArea(); }
    void ApplySafeArea(Engine::ScreenRect rect);
    // Puts the panel's bottom-left corner on its anchors, raised by the bottom offset.
    void UpdateOffset();
    Engine::ScreenRect LastSafeArea() const { return _lastSafeArea; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_panel", &SafeArea::_panel),
                          Engine::Field("_x", &SafeArea::_x),
                          Engine::Field("_y", &SafeArea::_y),
                          Engine::Field("_left", &SafeArea::_left),
                          Engine::Field("_right", &SafeArea::_right),
                          Engine::Field("_bottom", &SafeArea::_bottom),
                          Engine::Field("_top", &SafeArea::_top),
                          Engine::Field("_bottomOffset", &SafeArea::_bottomOffset)};
    }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> _panel;
    Engine::ScreenRect _lastSafeArea{};
    // Keep the safe area's horizontal / vertical extent; when false the full width / height is used.
    bool _x = true;
    bool _y = true;
    bool _left = false;
    bool _right = false;
    bool _bottom = false;
    bool _top = false;
    float _bottomOffset = 0.0f;
};

}  // namespace Plugins::GeneralTools::Scripts::SafeArea
