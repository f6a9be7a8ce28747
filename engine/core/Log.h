#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

namespace Engine {

enum class LogLevel { Log, Warning, Error };

struct LogEntry {
    LogLevel Level;
    std::string Message;
};

// The engine's log with three levels. Messages go to stderr and to every capture that is installed, so
// tests can assert on what was reported.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    template <class... Args>
    static void Info(std::string_view pattern, const Args&... args) {
        Write(LogLevel::Log, Format(pattern, args...));
    }
    template <class... Args>
    static void Warning(std::string_view pattern, const Args&... args) {
        Write(LogLevel::Warning, Format(pattern, args...));
    }
    template <class... Args>
    static void Error(std::string_view pattern, const Args&... args) {
        Write(LogLevel::Error, Format(pattern, args...));
    }

    static void Write(LogLevel level, std::string message);

    // Messages below this level are not printed to stderr (captures still see them). Default: Log.
    static void SetPrintLevel(LogLevel level);
    static void SetPrintEnabled(bool enabled);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every message written while it lives. Used by tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    bool Contains(LogLevel level, std::string_view message) const;
    int Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _sinkId;
};

}  // namespace Engine
