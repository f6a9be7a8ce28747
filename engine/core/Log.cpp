/*
 * Prints each message to stderr if the print settings admit it, then hands it to the registered
 * sinks in the order they were added. Settings and sinks share one process-wide state without a
 * lock, so calls from several threads need outside synchronization. A capture is itself a sink,
 * registered for as long as it lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Engine {
namespace {

struct SinkEntry {
    int Id;
    Log::Sink Callback;
};

struct LogState {
    std::vector<SinkEntry> Sinks;
    int NextId = 1;
    LogLevel PrintLevel = LogLevel::Log;
    bool PrintEnabled = true;
};

// Built on first use, so logging during another file's static initialization finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return "log";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

}  // namespace

void Log::Write(LogLevel level, std::string message) {
    LogState& state = State();
    if (state.PrintEnabled && level >= state.PrintLevel) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
    }
    LogEntry entry{level, std::move(message)};
    // Copy: a sink may remove itself while it is called.
    const auto sinks = state.Sinks;
    // A sink removed by an earlier one still gets this message; one added here starts with the
    // next.
    for (const auto& sink : sinks) {
        sink.Callback(entry);
    }
}

void Log::SetPrintLevel(LogLevel level) {
    State().PrintLevel = level;
}

void Log::SetPrintEnabled(bool enabled) {
    State().PrintEnabled = enabled;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    const int id = state.NextId++;
    state.Sinks.push_back({id, std::move(sink)});
    return id;
}

// Ids are not reused, so an unknown or already removed id changes nothing.
void Log::RemoveSink(int id) {
    auto& sinks = State().Sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const SinkEntry& s) { return s.Id == id; }),
                sinks.end());
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so a capture must not be copied or moved.
    _sinkId = Log::AddSink([this](const LogEntry& entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
}

// Matches the whole formatted text, not a part of it.
bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.Level == level && e.Message == message; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.Level == level; }));
}

}  // namespace Engine
