/*
 * Checks how a player's group admits soldiers, places them on a ring around the player and lets
 * them go. Fake soldiers join through the group component, which hands each a follow object;
 * offsets, follow positions and leaving all go through that object. Places depend on the member's
 * index and the member count and are dealt out again on a join, but not when a member leaves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/presentation/views/UnitView.h"
#include "game/units/player/GroupComponent.h"
#include "game/units/player/IFollowGroupMember.h"
#include "game/units/player/MobFollow.h"
#include "tests/game/units/UnitsWorld.h"
#include "tests/game/units/player/PlayerUnit.h"

namespace Game::Scripts {
namespace {

// A soldier that remembers its membership and counts the calls to go to its place.
class FakeSoldier : public IFollowGroupMember {
public:
    void SetMobFollow(std::shared_ptr<MobFollow> mobFollow) override { Follow = std::move(mobFollow); }
    void OnUpdateFollowPosition() override { ++PlaceUpdates; }

    std::shared_ptr<MobFollow> Follow;
    int PlaceUpdates = 0;
};

class GroupComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player = Testing::StartedPlayer();
        // Sets the group's capacity to 3, which the ring test relies on for its count and angles.
        Player->GetParam(GameParamType::Leadership, 0.0f, true)->SetValue(3.0f);
        Group = Player->GetComponent<GroupComponent>();
        ASSERT_NE(Group, nullptr);
    }

    std::shared_ptr<FakeSoldier> Join() {
        auto soldier = std::make_shared<FakeSoldier>();
        Group->SetMob(soldier);
        return soldier;
    }

    Testing::UnitsWorld World;
    std::shared_ptr<UnitModel> Player;
    // Non-owning: the component belongs to the player, so it is valid only as long as Player is.
    GroupComponent* Group = nullptr;
};

TEST_F(GroupComponentTest, LeadershipLimitsTheGroupAndMembersStandOnARing) {
    std::vector<std::shared_ptr<FakeSoldier>> soldiers;
    // The group itself ends the loop, by refusing a fourth member once three have joined.
    while (Group->CanAddMob()) {
        soldiers.push_back(Join());
    }
    ASSERT_EQ(soldiers.size(), 3u);
    // Three members stand 360 / 3 = 120 degrees apart, with the first at 0.
    const float angles[] = {0.0f, 120.0f, 240.0f};
    for (size_t i = 0; i < soldiers.size(); ++i) {
        const glm::vec3 offset = soldiers[i]->Follow->Offset();
        EXPECT_NEAR(offset.x, 0.3f * std::cos(glm::radians(angles[i])), 1e-5f) << i;
        EXPECT_NEAR(offset.z, 0.3f * std::sin(glm::radians(angles[i])), 1e-5f) << i;
    }
    // Every join sends every member to its new place.
    EXPECT_EQ(soldiers[0]->PlaceUpdates, 3);
    // The first soldier was there for all three joins, the last only for its own.
    EXPECT_EQ(soldiers[2]->PlaceUpdates, 1);
}

TEST_F(GroupComponentTest, TheFollowPositionMovesWithThePlayer) {
    auto soldier = Join();
    Player->SetPosition({4.0f, 0.0f, -2.0f});
    EXPECT_NEAR(glm::distance(soldier->Follow->GetFollowPosition(),
                              glm::vec3(4.0f, 0.0f, -2.0f) + soldier->Follow->Offset()),
                0.0f, 1e-5f);
}

TEST_F(GroupComponentTest, AMemberLeavingLeavesTheOthersInPlaceUntilTheNextJoins) {
    auto first = Join();
    auto second = Join();
    const glm::vec3 kept = second->Follow->Offset();
    first->Follow->RemoveFromGroup();
    EXPECT_EQ(Group->Members().size(), 1u);
    EXPECT_EQ(second->Follow->Offset(), kept);
    EXPECT_TRUE(Group->CanAddMob());
    // A second call on the same follow object must find nothing to remove, and above all must not
    // take out the remaining soldier.
    first->Follow->RemoveFromGroup();
    EXPECT_EQ(Group->Members().size(), 1u) << "leaving twice takes out nothing more";

    Join();
    // With two members the second stood at 1 * 180 degrees, so x was -0.3. After the first has
    // left it has index 0, and the join moves it to 0 degrees, so x becomes 0.3.
    EXPECT_NEAR(second->Follow->Offset().x, 0.3f, 1e-5f) << "places are handed out anew on a join";
}

TEST(GroupPlaceTest, StepsAreWholeDegreesOfTheIntegerDivision) {
    // 7 members: 360 div 7 = 51 degrees per step.
    const glm::vec3 sixth = GroupComponent::PlaceOffset(6, 7);
    // The last index gives 6 * 51 = 306 degrees, where an exact division would give about 308.6,
    // so the tolerance tells the two apart.
    EXPECT_NEAR(sixth.x, 0.3f * std::cos(glm::radians(306.0f)), 1e-5f);
    EXPECT_NEAR(sixth.z, 0.3f * std::sin(glm::radians(306.0f)), 1e-5f);
    // A count of zero gives no offset instead of dividing by zero.
    EXPECT_EQ(GroupComponent::PlaceOffset(0, 0), glm::vec3(0.0f));
}

}  // namespace
}  // namespace Game::Scripts
