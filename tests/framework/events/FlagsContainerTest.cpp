/*
 * Tests a bit-flag container that raises an event with the flag and its new state whenever a flag
 * really changes. The fixture subscribes once and collects these events as pairs, so the tests can
 * compare both the resulting value and the exact sequence of notifications. Bulk operations are
 * expected to report flag by flag, in ascending order of value.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/events/FlagsContainer.h"
#include "game/core/enums/GameFlag.h"

namespace {

using Game::Scripts::GameFlag;
using Flags = GeneralTools::FlagsContainer<GameFlag>;
using Change = std::pair<GameFlag, bool>;

class FlagsContainerTest : public testing::Test {
protected:
    FlagsContainerTest() {
        // The body runs after both members are constructed, so the handler can already reach
        // `changes`.
        flags.ChangedEvent().Add([this](GameFlag flag, bool active) { changes.emplace_back(flag, active); });
    }
    Flags flags;
    std::vector<Change> changes;
};

TEST_F(FlagsContainerTest, SetRaisesOnlyOnChange) {
    flags.Set(GameFlag::FreeSkillUpgrade);
    flags.Set(GameFlag::FreeSkillUpgrade, true);
    // Clearing a flag that is not set is no change and stays silent, like setting one twice.
    flags.Clear(GameFlag::TutorialStep1);
    EXPECT_EQ(changes, (std::vector<Change>{{GameFlag::FreeSkillUpgrade, true}}));
    flags.Clear(GameFlag::FreeSkillUpgrade);
    EXPECT_EQ(changes.back(), Change(GameFlag::FreeSkillUpgrade, false));
    EXPECT_EQ(flags.Value(), GameFlag::None);
}

TEST_F(FlagsContainerTest, HasNeedsEveryBitAndHasAnyOne) {
    flags.Set(GameFlag::TutorialStep1);
    // The combination has no enumerator of its own, so it is built from the integers and cast
    // back.
    const auto both = static_cast<GameFlag>(static_cast<int>(GameFlag::TutorialStep1) |
                                            static_cast<int>(GameFlag::TutorialStep2));
    EXPECT_FALSE(flags.Has(both));
    EXPECT_TRUE(flags.HasAny(both));
    // With an empty mask no required bit is missing, so Has is true, while HasAny finds no bit to
    // match and is false.
    EXPECT_TRUE(flags.Has(0));
    EXPECT_FALSE(flags.HasAny(0));
}

TEST_F(FlagsContainerTest, CopyFromRaisesOnePerDifferingFlagInAscendingOrder) {
    flags.Set(GameFlag::AllAdsRemoved);
    flags.Set(GameFlag::TutorialStep2);
    changes.clear();

    // Source: TutorialStep1, TutorialStep2, InstructorNPCOpen and a bit (256) that names no flag.
    flags.CopyFrom(static_cast<GameFlag>(2 | 4 | 16384 | 256));
    // TutorialStep2 is set on both sides and raises nothing. The other flags follow their numeric
    // value, not whether they were switched on or off.
    EXPECT_EQ(changes, (std::vector<Change>{{GameFlag::TutorialStep1, true},
                                            {GameFlag::InstructorNPCOpen, true},
                                            {GameFlag::AllAdsRemoved, false}}));
    // The unnamed bit 256 is dropped from the stored value as well, not merely left out of the
    // events.
    EXPECT_EQ(static_cast<int>(flags.Value()), 2 | 4 | 16384);

    changes.clear();
    flags.CopyFrom(flags.Value());
    EXPECT_TRUE(changes.empty());
}

TEST_F(FlagsContainerTest, CopyFromZeroAndClearBothClearEveryFlagInOrder) {
    const std::vector<Change> expected{{GameFlag::FirstSession, false},
                                       {GameFlag::FreeToolUpgrade, false},
                                       {GameFlag::UpgradePurchased, false}};
    for (const bool useClear : {false, true}) {
        Flags set;
        std::vector<Change> seen;
        // Set in an order that differs from `expected`, so the sequence must come from the flag
        // values and not from the order of setting.
        set.Set(GameFlag::UpgradePurchased);
        set.Set(GameFlag::FirstSession);
        set.Set(GameFlag::FreeToolUpgrade);
        // Subscribing after the three Set calls keeps their events out of `seen`.
        set.ChangedEvent().Add([&](GameFlag flag, bool active) { seen.emplace_back(flag, active); });
        if (useClear) {
            set.Clear();
        } else {
            set.CopyFrom(GameFlag::None);
        }
        EXPECT_EQ(seen, expected) << (useClear ? "Clear()" : "CopyFrom(0)");
        EXPECT_EQ(set.Value(), GameFlag::None);
    }
}

}  // namespace
