#pragma once

#include <array>

#include "engine/core/EnumNames.h"
#include "engine/platform/Screen.h"

namespace Plugins::GeneralTools::Scripts::SafeArea {

// Phones whose safe areas can be simulated for trying layouts without the device.
enum class DeviceType {
    None = 0,
    iPhoneX = 1,
    iPhoneXsMax = 2,
    Pixel3XL_LSL = 3,
    Pixel3XL_LSR = 4,
    XiaomiMi8Se = 5,
    HuaweiP20 = 6
};
FRONTIER_ENUM(DeviceType, {DeviceType::None, "None"}, {DeviceType::iPhoneX, "iPhoneX"},
              {DeviceType::iPhoneXsMax, "iPhoneXsMax"}, {DeviceType::Pixel3XL_LSL, "Pixel3XL_LSL"},
              {DeviceType::Pixel3XL_LSR, "Pixel3XL_LSR"}, {DeviceType::XiaomiMi8Se, "XiaomiMi8Se"},
              {DeviceType::HuaweiP20, "HuaweiP20"})

// Normalised safe areas (x, y, width, height as fractions of the screen) of phone models: element 0 for
// portrait, element 1 for landscape.
class SafeAreaData {
public:
    using Table = std::array<Engine::ScreenRect, 2>;

    static constexpr Table _iPhoneX{
        {{0.0f, 0.04187192f, 1.0f, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};
    static constexpr Table _iPhoneXR = _iPhoneX;
    static constexpr Table _iPhoneXsMax{
        {{0.0f, 0.03794643f, 1.0f, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}}};
    static constexpr Table _pixel3XlLsl{{{0.0f, 0.0f, 1.0f, 0.94222975f}, {0.0f, 0.0f, 0.94222975f, 1.0f}}};
    static constexpr Table _pixel3XlLsr{
        {{0.0f, 0.0f, 1.0f, 0.94222975f}, {0.05777027f, 0.0f, 0.94222975f, 1.0f}}};
    static constexpr Table _xiaomiMi8Se{
        {{0.0f, 0.045454547f, 1.0f, 0.9812834f}, {0.0f, 0.045454547f, 1.0f, 0.9812834f}}};
    static constexpr Table _huaweiP20{
        {{0.0f, 0.04187192f, 1.0f, 0.9236453f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};

    // The simulated safe area in pixels for the current screen. None: the screen's real safe area, except on
    // a screen 2244 pixels high, which takes the HuaweiP20 table. Throws std::out_of_range naming "sim" for
    // a value that names no device.
    static Engine::ScreenRect Get(DeviceType sim);
};

}  // namespace Plugins::GeneralTools::Scripts::SafeArea
