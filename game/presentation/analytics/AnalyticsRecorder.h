#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/events/AppEventParameter.h"

namespace Game::Scripts {

// What the desktop analytics services were asked to do, in the order asked, for tests and the log: the
// desktop game sends nothing anywhere.
class AnalyticsRecorder {
public:
    enum class Service { AppAnalytics, Attribution };
    enum class Kind { Obtain, Init, Start, Report, Flush };
    using Parameters = std::vector<std::pair<std::string, GeneralTools::AppEventParameter>>;

    struct Entry {
        Service From;
        Kind What;
        std::string Event;
        Parameters Values;
    };

    void Record(Service from, Kind what, std::string event = {}, Parameters values = {}) {
        _entries.push_back({from, what, std::move(event), std::move(values)});
    }
    const std::vector<Entry>& Entries() const { return _entries; }
    // The reported events only, without the set-up and flush calls.
    std::vector<Entry> Reports() const {
        std::vector<Entry> reports;
        for (const auto& entry : _entries) {
            if (entry.What == Kind::Report) {
                reports.push_back(entry);
            }
        }
        return reports;
    }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Game::Scripts
