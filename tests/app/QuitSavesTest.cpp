// The real program keeps the last seconds of play when it is ended in an orderly way: by a termination
// signal without a window, and by the quit event of its window (which the platform layer also makes of a
// termination signal). Each run is started on a fresh preferences folder, ended once the game has loaded
// and played, and then started again on what it saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Json.h"
#include "game/core/enums/GameParamType.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Engine::Json;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The play time in the saved game of the folder, or nothing while there is no readable one. The program
// replaces the file atomically, so a read never sees half of it.
std::optional<double> SavedPlayTime(const fs::path& folder) {
    const std::string bytes = ReadFile(folder / "preferences.json");
    const Json preferences = Json::parse(bytes, nullptr, false);
    if (!preferences.is_object() || !preferences.contains("snapshot")) {
        return std::nullopt;
    }
    const Json snapshot = Json::parse(preferences["snapshot"].get<std::string>(), nullptr, false);
    const Json game =
        snapshot.is_object() ? Json::parse(snapshot.value("_gameStr", ""), nullptr, false) : Json();
    if (!game.is_object()) {
        return std::nullopt;
    }
    for (const auto& param : game["_params"]) {
        if (param["_type"] == static_cast<int>(Game::Scripts::GameParamType::TotalPlayTime)) {
            return param["_value"].get<double>();
        }
    }
    return std::nullopt;
}

class Program {
public:
    // extraEnvironment: "NAME=value" entries added to this process's environment for the program.
    Program(const std::vector<std::string>& arguments, const fs::path& log,
            const std::vector<std::string>& extraEnvironment = {}) {
        _environment = extraEnvironment;
        std::vector<char*> envp;
        for (auto& entry : _environment) {
            envp.push_back(entry.data());
        }
        for (char** entry = environ; *entry != nullptr; ++entry) {
            envp.push_back(*entry);
        }
        envp.push_back(nullptr);
        std::vector<char*> argv;
        _arguments = arguments;
        _arguments.insert(_arguments.begin(), FRONTIER_PROGRAM);
        for (auto& argument : _arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        _started = posix_spawn(&_pid, FRONTIER_PROGRAM, &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Program() {
        if (_started && !_waited) {
            ::kill(_pid, SIGKILL);
            Wait();
        }
    }

    bool Started() const { return _started; }
    void Terminate() const { ::kill(_pid, SIGTERM); }
    // The exit code, or -1 when the program did not exit by itself.
    int Wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::vector<std::string> _arguments;
    std::vector<std::string> _environment;
    pid_t _pid = 0;
    bool _started = false;
    bool _waited = false;
};

struct QuitCase {
    const char* Name;
    // Added to the program's arguments: how it runs (without a window, or with a hidden one).
    std::vector<std::string> Mode;
    std::vector<std::string> Environment;
};

class QuitSavesTest : public testing::TestWithParam<QuitCase> {
protected:
    void SetUp() override {
        _folder = fs::temp_directory_path() /
                  ("frontier-quit-" + std::to_string(::getpid()) + "-" + GetParam().Name);
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    std::vector<std::string> Arguments(long frames) const {
        std::vector<std::string> arguments{"--headless", "--frames", std::to_string(frames), "--prefs",
                                           (_folder / "prefs").string()};
        for (const auto& extra : GetParam().Mode) {
            arguments.push_back(extra == "SHOT" ? (_folder / "shot.png").string() : extra);
        }
        return arguments;
    }

    fs::path _folder;
};

// The frames of fixed 1/60 s that start-up takes before the game model counts play time.
constexpr int START_UP_FRAMES = 22;
// Slack for the frames around the start and the end; far below the three seconds between autosaves.
constexpr double FRAME_SLACK_SECONDS = 8.0 / 60.0;

TEST_P(QuitSavesTest, AnOrderlyQuitKeepsThePlayUpToTheLastFrame) {
    const fs::path log = _folder / "run.log";
    {
        Program program(Arguments(1'000'000'000), log, GetParam().Environment);
        ASSERT_TRUE(program.Started());
        // Loaded and playing: an autosave after a second of play. Waiting on the file, not on a clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (SavedPlayTime(_folder / "prefs").value_or(0) < 1.0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the game did not get to play:\n"
                                                                  << ReadFile(log);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        program.Terminate();
        ASSERT_EQ(program.Wait(), 0) << ReadFile(log);
    }
    std::smatch frames;
    const std::string output = ReadFile(log);
    ASSERT_TRUE(std::regex_search(output, frames, std::regex("Ran ([0-9]+) frames"))) << output;
    const double played = (std::stod(frames[1]) - START_UP_FRAMES) / 60.0;
    const auto saved = SavedPlayTime(_folder / "prefs");
    ASSERT_TRUE(saved);
    // The autosave alone would lag by up to three seconds.
    EXPECT_NEAR(*saved, played, FRAME_SLACK_SECONDS) << "the quit did not save the last seconds";

    // The next start goes on from there.
    Program next(Arguments(30), _folder / "next.log", GetParam().Environment);
    ASSERT_EQ(next.Wait(), 0) << ReadFile(_folder / "next.log");
    EXPECT_GE(SavedPlayTime(_folder / "prefs").value_or(0), *saved);
    EXPECT_EQ(ReadFile(_folder / "next.log").find("cannot be read"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, QuitSavesTest,
    testing::Values(QuitCase{"TerminatedWithoutAWindow", {}, {}},
                    // Mesa's software GL driver keeps allocations until the process
                    // ends, which the sanitizer build's leak checker would count.
                    QuitCase{"WindowQuitEvent", {"--screenshot", "SHOT"}, {"LSAN_OPTIONS=detect_leaks=0"}}),
    [](const testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.Name); });

}  // namespace
