/*
 * Checks data assets that are loaded by their type's name on first access and then kept as one
 * instance per type. The fixture points the resource root at the test data, and afterwards drops
 * the kept instances and restores the usual root, because both are static and would leak into
 * later tests. One type has a good asset, one a malformed asset and one none at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "framework/tools/SingletonDataAsset.h"

namespace SingletonTestTypes {

// The defaults differ from the 12 and "main" expected after loading, so an instance that was never
// filled from its asset would be noticed.
struct AssetTestBalance : GeneralTools::Tools::SingletonDataAsset<AssetTestBalance> {
    int Coins = 0;
    std::string Name = "default";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(AssetTestBalance, Coins), FRONTIER_FIELD(AssetTestBalance, Name)};
    }
};

// Its asset holds a string where Coins needs an integer, as the error expected below shows.
struct AssetTestBroken : GeneralTools::Tools::SingletonDataAsset<AssetTestBroken> {
    int Coins = 0;
    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(AssetTestBroken, Coins)}; }
};

struct AssetTestMissing : GeneralTools::Tools::SingletonDataAsset<AssetTestMissing> {
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace SingletonTestTypes

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using namespace SingletonTestTypes;

class SingletonDataAssetTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::SetRoot(FRONTIER_SOURCE_DIR "/tests/data/assets"); }
    void TearDown() override {
        AssetTestBalance::Reset();
        AssetTestBroken::Reset();
        AssetTestMissing::Reset();
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
    }
};

TEST_F(SingletonDataAssetTest, LoadsTheAssetNamedAfterTheTypeOnce) {
    AssetTestBalance* balance = AssetTestBalance::Instance();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->Coins, 12);
    EXPECT_EQ(balance->Name, "main");
    // The change goes through the returned pointer into the kept instance; loading again would
    // bring back 12.
    balance->Coins = 99;
    EXPECT_EQ(AssetTestBalance::Instance()->Coins, 99) << "kept after the first load";
}

TEST_F(SingletonDataAssetTest, MissingOrMalformedAssetsAreNoneAndReported) {
    LogCapture capture;
    EXPECT_EQ(AssetTestMissing::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Data asset AssetTestMissing not found"));
    // A field of the wrong type fails the whole asset: the caller gets null, not an instance with
    // default Coins.
    EXPECT_EQ(AssetTestBroken::Instance(), nullptr);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "AssetTestBroken.json: Coins: expected an integer, found string"));

    // The root can be changed in the middle of a test because TearDown restores it.
    Engine::Resources::SetRoot(FRONTIER_SOURCE_DIR "/tests/data/missing-folder");
    // Clearing drops the errors logged so far, so the single error counted below belongs to the
    // repeated access alone.
    capture.Clear();
    EXPECT_EQ(AssetTestMissing::Instance(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "while missing, every access tries again";
}

}  // namespace
