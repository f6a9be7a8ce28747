/*
 * Implements both analytics services locally by writing their calls to a shared AnalyticsRecorder
 * and logging the events. Each reported event is first logged as one line through Describe, then
 * stored with its values as a Report entry. Set-up and flush calls leave entries without values,
 * so the recorder shows the full order of calls. Both classes need a non-null recorder.
 */
#include "game/presentation/analytics/DesktopAnalyticsServices.h"

#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace Game::Scripts {
namespace {

// Serves both value containers: strings are appended as they are, other values through Text(). Two
// pairs give "a=1, b=2", and no pairs give an empty text.
template <class Pairs>
std::string Describe(const Pairs& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        if (!text.empty()) {
            text += ", ";
        }
        text += key + "=";
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            text += value;
        } else {
            text += value.Text();
        }
    }
    return text;
}

}  // namespace

// Creating the object counts as obtaining the service, so this entry precedes any report from it.
DesktopAppAnalytics::DesktopAppAnalytics(std::shared_ptr<AnalyticsRecorder> recorder)
    : _recorder(std::move(recorder)) {
    _recorder->Record(AnalyticsRecorder::Service::AppAnalytics, AnalyticsRecorder::Kind::Obtain);
}

void DesktopAppAnalytics::ReportEvent(const std::string& name, const Values& values) {
    Engine::Log::Info("App analytics (not sent): {0} {1}", name, Describe(values));
    // Values come from a map, so they are recorded in key order, not the order they were added.
    _recorder->Record(AnalyticsRecorder::Service::AppAnalytics, AnalyticsRecorder::Kind::Report, name,
                      AnalyticsRecorder::Parameters(values.begin(), values.end()));
}

void DesktopAppAnalytics::SendBuffer() {
    _recorder->Record(AnalyticsRecorder::Service::AppAnalytics, AnalyticsRecorder::Kind::Flush);
}

DesktopAttribution::DesktopAttribution(std::shared_ptr<AnalyticsRecorder> recorder)
    : _recorder(std::move(recorder)) {}

void DesktopAttribution::Init(const std::string& developerKey, const std::string& /*applicationId*/) {
    // Only the presence of the key is kept; the key itself goes no further.
    _hasDeveloperKey = !developerKey.empty();
    _recorder->Record(AnalyticsRecorder::Service::Attribution, AnalyticsRecorder::Kind::Init);
}

void DesktopAttribution::Start() {
    _recorder->Record(AnalyticsRecorder::Service::Attribution, AnalyticsRecorder::Kind::Start);
}

void DesktopAttribution::SendEvent(const std::string& name, const Values& values) {
    Engine::Log::Info("Attribution (not sent): {0} {1}", name, Describe(values));
    // Texts are wrapped as parameters again so both services can share one entry type.
    AnalyticsRecorder::Parameters recorded;
    for (const auto& [key, value] : values) {
        recorded.emplace_back(key, GeneralTools::AppEventParameter(value));
    }
    _recorder->Record(AnalyticsRecorder::Service::Attribution, AnalyticsRecorder::Kind::Report, name,
                      std::move(recorded));
}

}  // namespace Game::Scripts
