/*
 * Checks that preferences reach the next run, and that a failed save or an unreadable file does
 * not destroy what was on disk. Each file test gets its own folder, writes through one
 * PreferencesFile and reads back through another built on the same folder, which stands for a
 * restart. Failures are provoked with real file system obstacles, and the log is captured from
 * before the failing step so that its errors can be counted.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferencesFile.h"
#include "engine/platform/PreferencesMemory.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PreferencesFile;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes can be read back once
    // this returns. The parent folder must already exist.
    std::ofstream(path, std::ios::binary) << bytes;
}

class PreferencesFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep parallel runs apart. For a parameterised test the name
        // contains a slash, as in IsReportedAndKeptAsideNeverOverwritten/NotJson, so the folder is
        // nested.
        folder =
            fs::temp_directory_path() / ("frontier-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what a killed run with the same process id may have left. The folder is not made
        // here, so tests can see PreferencesFile make it.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path File() const { return folder / PreferencesFile::FILE_NAME; }

    // A file saved with one value, as a previous run leaves it.
    std::string SaveOld() {
        PreferencesFile old(folder);
        old.Set("snapshot", "old");
        // EXPECT is needed here because ASSERT only works in functions that return void.
        EXPECT_TRUE(old.Save());
        return ReadFile(File());
    }

    fs::path folder;
};

TEST_F(PreferencesFileTest, SavedValuesComeBackInTheNextRun) {
    // The value is itself JSON text with nested escapes, a line break and slashes, so it comes
    // back equal only if saving and loading escape it correctly.
    const std::string text = "{\"_gameStr\":\"{\\\"a\\\": 1}\",\n\"date\":\"12/31/2026 23:59:59\"}";
    {
        PreferencesFile prefs(folder);  // the folder is made
        EXPECT_FALSE(prefs.Has("snapshot"));
        EXPECT_EQ(prefs.Get("snapshot", "none"), "none");
        prefs.Set("snapshot", text);
        prefs.Set("settings", "{}");
        prefs.Set("IsAppRatedShowed", "");
        prefs.Set("gone", "x");
        prefs.Delete("gone");
        EXPECT_TRUE(prefs.Save());
        prefs.Set("unsaved", "y");  // changes stay in memory until the next save
    }
    PreferencesFile prefs(folder);
    EXPECT_EQ(prefs.Get("snapshot"), text);
    EXPECT_TRUE(prefs.Has("IsAppRatedShowed"));
    // A stored empty string counts as present, so the default is not used.
    EXPECT_EQ(prefs.Get("IsAppRatedShowed", "default"), "");
    EXPECT_FALSE(prefs.Has("gone"));
    EXPECT_FALSE(prefs.Has("unsaved"));
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));
}

TEST_F(PreferencesFileTest, AFailedWriteLeavesThePreviousFile) {
    const std::string before = SaveOld();
    PreferencesFile prefs(folder);
    prefs.Set("snapshot", "new");
    fs::create_directory(folder / "preferences.json.tmp");  // the temporary file cannot be made
    LogCapture log;
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(ReadFile(File()), before);

    fs::remove(folder / "preferences.json.tmp");
    // The failed save kept the new value in memory, so it needs no second Set.
    EXPECT_TRUE(prefs.Save());  // the next save goes through
    EXPECT_EQ(PreferencesFile(folder).Get("snapshot"), "new");
}

TEST_F(PreferencesFileTest, AFullDiskDuringASaveLeavesThePreviousFile) {
    const std::string before = SaveOld();
    PreferencesFile prefs(folder);
    // At 256 KiB the value is four times the 64 KiB limit set below, so the write fails after it
    // has begun.
    prefs.Set("snapshot", std::string(256 * 1024, 'x'));

    // The file size limit makes writes fail part way, as a full disk does.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignoring it turns
    // the overrun into an ordinary write error that Save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    LogCapture log;
    // The result is kept and checked later, because the limit covers the whole process and must be
    // lifted before anything else writes a file.
    const bool saved_ok = prefs.Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));
}

TEST_F(PreferencesFileTest, ATemporaryFileLeftByACrashIsIgnored) {
    SaveOld();
    // This is cut off in the middle of a string, so it would not parse if it were taken for the
    // real file.
    WriteFile(folder / "preferences.json.tmp", "{\"snapshot\":\"half wri");
    PreferencesFile prefs(folder);
    EXPECT_EQ(prefs.Get("snapshot"), "old");
    prefs.Set("snapshot", "new");
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(PreferencesFile(folder).Get("snapshot"), "new");
}

// One kind of unusable preferences file: the label used in the test name, and the exact bytes
// placed on disk.
struct BadFile {
    const char* Name;
    const char* Bytes;
};

class PreferencesBadFile : public PreferencesFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PreferencesBadFile, IsReportedAndKeptAsideNeverOverwritten) {
    fs::create_directories(folder);
    WriteFile(File(), GetParam().Bytes);
    LogCapture log;
    PreferencesFile prefs(folder);
    // The error is already logged when the constructor returns, so loading and setting aside
    // happen there and not at the first Get.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(prefs.Has("snapshot"));
    EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt"), GetParam().Bytes);

    prefs.Set("snapshot", "fresh");
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt"), GetParam().Bytes);

    // A second bad file does not replace the first one kept aside.
    WriteFile(File(), "again");
    PreferencesFile again(folder);
    EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt"), GetParam().Bytes);
    // The .corrupt name is taken by now, so the next bad file gets a number at the end.
    EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt.1"), "again");
}

// NumberValue is valid JSON with a good "snapshot" string, yet the test expects no "snapshot"
// after loading: one value that is not a string rejects the whole file.
INSTANTIATE_TEST_SUITE_P(Table, PreferencesBadFile,
                         ::testing::Values(BadFile{"NotJson", "{\"snapshot\": \"cut off"},
                                           BadFile{"NotAnObject", "[\"snapshot\"]"},
                                           BadFile{"NumberValue", "{\"snapshot\": \"x\", \"level\": 3}"},
                                           BadFile{"Empty", ""}),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(PreferencesFileTest, AFolderInTheFilesPlaceIsReportedLeftAloneAndNotSavedOver) {
    // This makes the preferences path itself a folder with something in it, so it can be neither
    // read as a file nor replaced by one.
    fs::create_directories(File() / "inside");
    LogCapture log;
    PreferencesFile prefs(folder);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(prefs.Has("snapshot"));
    prefs.Set("snapshot", "fresh");
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(fs::is_directory(File() / "inside"));
    EXPECT_FALSE(fs::exists(folder / "preferences.json.corrupt"));
}

TEST(PreferencesMemoryTest, KeepsWhatWasSaved) {
    Engine::PreferencesMemory prefs;
    prefs.Set("settings", "{}");
    EXPECT_TRUE(prefs.Save());
    prefs.Set("settings", "changed");
    // Deleting a key that was never set is harmless.
    prefs.Delete("missing");
    EXPECT_EQ(prefs.SaveCount(), 1);
    // Saved() holds the values as of the last Save, while Get reads the working values, so the
    // later change shows only in Get.
    EXPECT_EQ(prefs.Saved().at("settings"), "{}");
    EXPECT_EQ(prefs.Get("settings"), "changed");
}

}  // namespace
