/*
 * Picks a device's table, then the row for the current orientation, and scales its fractions by
 * the current screen size, so a simulated device's area fits whatever resolution is running.
 */
#include "framework/ui/SafeAreaData.h"

#include <stdexcept>

namespace Plugins::GeneralTools::Scripts::SafeArea {

namespace {

Engine::ScreenRect FromTable(const SafeAreaData::Table& table) {
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // A square screen takes the landscape row.
    const Engine::ScreenRect& area = width < height ? table[0] : table[1];
    // The iPhoneX portrait row on 1125 by 2436 gives y of about 102 and height of about 2202.
    return {area.x * width, area.y * height, area.width * width, area.height * height};
}

}  // namespace

Engine::ScreenRect SafeAreaData::Get(DeviceType sim) {
    switch (sim) {
        case DeviceType::None:
            return Engine::Screen::Height() == 2244 ? FromTable(_huaweiP20) : Engine::Screen::SafeArea();
        case DeviceType::iPhoneX:
            return FromTable(_iPhoneX);
        case DeviceType::iPhoneXsMax:
            return FromTable(_iPhoneXsMax);
        case DeviceType::Pixel3XL_LSL:
            return FromTable(_pixel3XlLsl);
        case DeviceType::Pixel3XL_LSR:
            return FromTable(_pixel3XlLsr);
        case DeviceType::XiaomiMi8Se:
            return FromTable(_xiaomiMi8Se);
        case DeviceType::HuaweiP20:
            return FromTable(_huaweiP20);
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    throw std::out_of_range("sim");
}

}  // namespace Plugins::GeneralTools::Scripts::SafeArea
