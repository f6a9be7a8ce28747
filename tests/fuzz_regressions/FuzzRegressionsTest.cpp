// Every input that ever made a fuzz target fail, and the reproductions of faults found by hand, kept in
// tests/fuzz_regressions/<target>/ and run through the target's own check (fuzz/FuzzChecks.h). A failure
// names the file: the check itself is shared with the fuzz target, so a failing file is most likely a fault
// that came back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzChecks.h"

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* Name;
    std::string (*Check)(std::string_view bytes);
};

class FuzzRegressionTest : public testing::TestWithParam<Target> {};

std::vector<fs::path> Inputs(const std::string& target) {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::directory_iterator(fs::path(FRONTIER_SOURCE_DIR) / "tests/fuzz_regressions" / target)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST_P(FuzzRegressionTest, EveryKeptInputIsHandled) {
    const auto inputs = Inputs(GetParam().Name);
    EXPECT_FALSE(inputs.empty()) << "no inputs kept for " << GetParam().Name;
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        std::ifstream file(input, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        EXPECT_EQ(GetParam().Check(bytes.str()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest,
                         testing::Values(Target{"preferences", FuzzChecks::Preferences},
                                         Target{"sheet_import", FuzzChecks::SheetImport},
                                         Target{"template", FuzzChecks::Template},
                                         Target{"map_compiler", FuzzChecks::MapCompiler}),
                         [](const testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
