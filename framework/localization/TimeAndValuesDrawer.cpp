#include "framework/localization/TimeAndValuesDrawer.h"

#include "engine/core/EngineLoop.h"
#include "framework/localization/Localization.h"

namespace GeneralTools::Localization {

void TimeAndValuesDrawer::RefreshUnits() {
    const int language = static_cast<int>(Localization::CurrentLanguage());
    if (language == _lastLang) {
        return;
    }
    _lastLang = language;
    _localizedDD = Localization::Localized("dd");
    _localizedHH = Localization::Localized("hh");
    _localizedMM = Localization::Localized("mm");
    _localizedSS = Localization::Localized("ss");
}

std::string TimeAndValuesDrawer::GetTimeStr(double seconds, int maxValuesCount, bool printZeros) {
    return GetTimeStr(TimeInfo(seconds), maxValuesCount, printZeros);
}

std::string TimeAndValuesDrawer::GetTimeStr(const TimeInfo& time, int maxValuesCount, bool printZeros) {
    RefreshUnits();
    std::string text;
    int count = 0;
    const auto add = [&](int value, const std::string& unit) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(value) + unit;
        ++count;
    };
    // A part limit stops the text only once that many parts are written, so a limit of 1 still shows
    // the largest part of a duration under a day.
    const auto full = [&] { return maxValuesCount > 0 && count >= maxValuesCount; };

    if (time.Days != 0) {
        add(time.Days, _localizedDD);
    }
    if (full()) {
        return text;
    }
    if (time.Hours != 0 || (printZeros && time.Days >= 1)) {
        add(time.Hours, _localizedHH);
    }
    if (full()) {
        return text;
    }
    if (time.Minutes != 0 || (printZeros && time.Days + time.Hours >= 1)) {
        add(time.Minutes, _localizedMM);
    }
    if (full()) {
        return text;
    }
    if (time.Seconds != 0 || (printZeros && time.Days + time.Hours + time.Minutes > 0) || count == 0) {
        add(time.Seconds, _localizedSS);
    }
    return text;
}

void TimeAndValuesDrawer::Reset() {
    _lastLang = -1;
    // Each default is moved in whole rather than copied over the old text in place; the in-place copy
    // trips a false overlap warning of GCC 12 at -O3.
    _localizedDD = std::string("d");
    _localizedHH = std::string("h");
    _localizedMM = std::string("m");
    _localizedSS = std::string("s");
}

namespace {
// The cached unit letters follow the texts.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { TimeAndValuesDrawer::Reset(); },
    Engine::EngineLoop::ResetOrder::ASSETS);
}  // namespace

}  // namespace GeneralTools::Localization
