#pragma once

namespace GeneralTools::Localization {

// A duration split into whole days, hours, minutes and seconds.
struct TimeInfo {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    TimeInfo() = default;
    // The seconds are rounded up to a whole number first (59.2 s is 60 s).
    explicit TimeInfo(double seconds);
};

}  // namespace GeneralTools::Localization
