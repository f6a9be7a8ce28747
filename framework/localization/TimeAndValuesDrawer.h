#pragma once

#include <string>

#include "framework/localization/Language.h"
#include "framework/localization/TimeInfo.h"

namespace GeneralTools::Localization {

// Short localized duration texts: one number and unit text per part ("1h 0m"), at most maxValuesCount
// parts (0 or less: no limit). The unit texts are the tokens "dd", "hh", "mm" and "ss", looked up again
// whenever the language has changed since the last use.
class TimeAndValuesDrawer {
public:
    static TimeInfo GetTimeInfo(double seconds) { return TimeInfo(seconds); }
    static std::string GetTimeStr(double seconds, int maxValuesCount, bool printZeros);
    static std::string GetTimeStr(const TimeInfo& time, int maxValuesCount, bool printZeros);

    // Forgets the looked-up unit texts (for tests).
    static void Reset();

private:
    static void RefreshUnits();

    static inline int _lastLang = -1;
    static inline std::string _localizedDD = "d";
    static inline std::string _localizedHH = "h";
    static inline std::string _localizedMM = "m";
    static inline std::string _localizedSS = "s";
};

}  // namespace GeneralTools::Localization
