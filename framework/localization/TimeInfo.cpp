/*
 * Splits a rounded-up number of seconds by integer division: 90061 gives 1 day, 1 hour, 1 minute
 * and 1 second.
 */
#include "framework/localization/TimeInfo.h"

#include <cmath>

namespace GeneralTools::Localization {

TimeInfo::TimeInfo(double seconds) {
    const long long n = static_cast<long long>(std::ceil(seconds));
    Days = static_cast<int>(n / 86400);
    // For 90061 that is 25 whole hours less 24.
    Hours = static_cast<int>(n / 3600 - static_cast<long long>(Days) * 24);
    Minutes = static_cast<int>(n / 60 - (n / 3600) * 60);
    Seconds = static_cast<int>(n % 60);
}

}  // namespace GeneralTools::Localization
