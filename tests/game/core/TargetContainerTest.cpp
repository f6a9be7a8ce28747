/*
 * Checks the static TargetContainer, which sorts attack targets into lists by kind, finds the
 * nearest living one and drops targets when they die. FakeTarget supplies a position, a life flag
 * and the two events; its Die raises the event that the registry listens to. The fixture's Add
 * registers a target and also keeps it alive, because the registry does not. The nearest-target
 * rules are run as a table of cases, and the remaining registry tests cover death, repeated
 * registration, clearing and expired targets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/TargetContainer.h"

namespace Game::Scripts {
namespace {

// A target with a place in the scene and a settable life.
class FakeTarget : public IAttackTarget {
public:
    FakeTarget(TargetType kind, glm::vec3 position, bool alive = true) : _kind(kind), _alive(alive) {
        _object = Engine::SceneObject::Create("Target");
        _object->GetTransform()->SetPosition(position);
    }

    // Gives null rather than failing when the reference holds no object.
    Engine::Transform* Point() const override { return _object ? _object->GetTransform() : nullptr; }
    bool Alive() const override { return _alive; }
    bool TakeDamage(const DamageData&) override { return true; }
    TargetType GetTargetType() const override { return _kind; }
    SideType GetSideType() const override { return SideType::Enemy1; }
    TargetEvent& OnDie() override { return _onDie; }
    TargetEvent& OnRespawn() override { return _onRespawn; }

    // The flag is cleared before the event is raised, so a handler that asks Alive() already sees
    // a dead target.
    void Die() {
        _alive = false;
        _onDie.Invoke(this);
    }

private:
    TargetType _kind;
    bool _alive;
    Engine::Ref<Engine::SceneObject> _object;
    TargetEvent _onDie;
    TargetEvent _onRespawn;
};

class TargetContainerTest : public ::testing::Test {
protected:
    // The fixture's members are destroyed after TearDown, so the targets in _held still exist
    // during the reset.
    void TearDown() override { Engine::EngineLoop::Reset(); }

    std::shared_ptr<FakeTarget> Add(TargetType kind, glm::vec3 position, bool alive = true) {
        auto target = std::make_shared<FakeTarget>(kind, position, alive);
        TargetContainer::AddTarget(target);
        // Without this reference a target whose returned pointer is ignored would be gone as soon
        // as Add returned.
        _held.push_back(target);
        return target;
    }

    std::vector<std::shared_ptr<FakeTarget>> _held;
};

// Plain data for one target; the test builds the real target from it, so no scene object is
// created while the table is set up.
struct Candidate {
    TargetType Kind;
    glm::vec3 Position;
    bool Alive;
};

struct NearestCase {
    std::string Name;
    std::vector<Candidate> Candidates;
    TargetType Query;
    // Index into Candidates of the expected answer; -1 for none.
    int Expected;
};

// Takes the registry fixture's Add and reset and adds the table row as the parameter.
class NearestTargetTest : public TargetContainerTest, public ::testing::WithParamInterface<NearestCase> {};

// The query point is the origin, so a candidate's squared distance is the sum of its squared
// coordinates. In the tie case 3*3 + 4*4 and 5*5 are both 25, and the later entry wins. At the
// bound 99*99 + 198 gives 9999, which is still chosen, while 100*100 = 10000 is not. Height is
// part of the sum, so a target 100 straight up is out of reach as well.
TEST_P(NearestTargetTest, ChoosesAsTheRegistryRules) {
    const NearestCase& row = GetParam();
    std::vector<std::shared_ptr<FakeTarget>> targets;
    for (const Candidate& candidate : row.Candidates) {
        // Targets are added in table order, which keeps Expected valid as an index and decides the
        // tie case.
        targets.push_back(Add(candidate.Kind, candidate.Position, candidate.Alive));
    }
    const auto found = TargetContainer::GetNearestTarget(row.Query, glm::vec3(0.0f));
    const IAttackTarget* expected =
        row.Expected < 0 ? nullptr : targets[static_cast<size_t>(row.Expected)].get();
    // Compares identity, not position, so picking another target at the same distance fails.
    EXPECT_EQ(found.get(), expected);
}

// 99.99^2 is a hair below 9999; (99.995, 0, 0) squares to a hair above.
INSTANTIATE_TEST_SUITE_P(
    Table, NearestTargetTest,
    ::testing::Values(
        NearestCase{"TieGoesToLaterEntry",
                    {{TargetType::Enemy, {3, 0, 4}, true}, {TargetType::Enemy, {0, 0, -5}, true}},
                    TargetType::Enemy,
                    1},
        NearestCase{"NearerWinsWhateverTheOrder",
                    {{TargetType::Enemy, {1, 0, 0}, true}, {TargetType::Enemy, {2, 0, 0}, true}},
                    TargetType::Enemy,
                    0},
        NearestCase{"ExactlyAtTheBoundIsChosen",
                    {{TargetType::Enemy, {99, 0, std::sqrt(198.0f)}, true}},
                    TargetType::Enemy,
                    0},
        NearestCase{"SquaredTenThousandIsNeverChosen",
                    {{TargetType::Enemy, {100, 0, 0}, true}},
                    TargetType::Enemy,
                    -1},
        NearestCase{"HeightCounts", {{TargetType::Enemy, {0, 100, 0}, true}}, TargetType::Enemy, -1},
        NearestCase{"DeadIsSkipped",
                    {{TargetType::Enemy, {1, 0, 0}, false}, {TargetType::Enemy, {5, 0, 0}, true}},
                    TargetType::Enemy,
                    1},
        NearestCase{"OnlyDeadGivesNone", {{TargetType::Enemy, {1, 0, 0}, false}}, TargetType::Enemy, -1},
        NearestCase{"PlayerKindSearchesEnemies",
                    {{TargetType::Ally, {1, 0, 0}, true}, {TargetType::Enemy, {5, 0, 0}, true}},
                    TargetType::Player,
                    1},
        NearestCase{"PointKindSearchesEnemies",
                    {{TargetType::Point, {1, 0, 0}, true}, {TargetType::Enemy, {5, 0, 0}, true}},
                    TargetType::Point,
                    1},
        NearestCase{"BuildingsSearchStations",
                    {{TargetType::Enemy, {1, 0, 0}, true}, {TargetType::Point, {5, 0, 0}, true}},
                    TargetType::Buildings,
                    1},
        NearestCase{"AllySearchesAllies",
                    {{TargetType::Enemy, {1, 0, 0}, true}, {TargetType::Ally, {5, 0, 0}, true}},
                    TargetType::Ally,
                    1},
        NearestCase{
            "UnlistedKindIsNeverFound", {{TargetType::Unit, {1, 0, 0}, true}}, TargetType::Enemy, -1}),
    [](const auto& info) { return info.param.Name; });

// The enemy's handler takes the target off its list and also unsubscribes itself, leaving no
// handlers. The player slot is not emptied by death, so callers can still get a dead player from
// it.
TEST_F(TargetContainerTest, DeathRemovesFromItsListOnlyAndPlayerSlotStays) {
    auto enemy = Add(TargetType::Enemy, {1, 0, 0});
    auto player = Add(TargetType::Player, {0, 0, 0});
    enemy->Die();
    player->Die();
    EXPECT_TRUE(TargetContainer::GetTargetsByType(TargetType::Enemy).empty());
    EXPECT_EQ(enemy->OnDie().Count(), 0u);
    ASSERT_EQ(TargetContainer::GetTargetsByType(TargetType::Player).size(), 1u);
    EXPECT_EQ(TargetContainer::GetTargetsByType(TargetType::Player)[0].get(), player.get());
}

TEST_F(TargetContainerTest, ListedOnceAndPlayerSubscribesAtEveryRegistration) {
    auto enemy = Add(TargetType::Enemy, {1, 0, 0});
    // Add has registered the enemy already; the repeat adds neither a second list entry nor a
    // second handler.
    TargetContainer::AddTarget(enemy);
    EXPECT_EQ(TargetContainer::GetTargetsByType(TargetType::Enemy).size(), 1u);
    EXPECT_EQ(enemy->OnDie().Count(), 1u);

    auto player = Add(TargetType::Player, {0, 0, 0});
    // The player's slot is simply set again, but each registration adds a handler, so two calls
    // leave two.
    TargetContainer::AddTarget(player);
    EXPECT_EQ(player->OnDie().Count(), 2u);
    // Both handlers hear the death and each takes only itself off.
    player->Die();
    // The event has to cope with handlers that remove themselves while it is being raised.
    EXPECT_EQ(player->OnDie().Count(), 0u);
}

// The player query gives one entry even before a registration, and that entry is null, so callers
// must check the pointer and not just the size.
TEST_F(TargetContainerTest, PlayerSlotBeforeRegistrationAndAfterClear) {
    const auto before = TargetContainer::GetTargetsByType(TargetType::Player);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0], nullptr);

    auto player = Add(TargetType::Player, {0, 0, 0});
    Add(TargetType::Enemy, {1, 0, 0});
    Add(TargetType::Ally, {1, 0, 0});
    Add(TargetType::Point, {1, 0, 0});
    // Clear empties the lists but leaves the player slot as it was.
    TargetContainer::Clear();
    EXPECT_EQ(TargetContainer::GetTargetsByType(TargetType::Player)[0].get(), player.get());
    // Buildings stands for the station list here, which is where the Point target was put.
    for (TargetType kind : {TargetType::Enemy, TargetType::Ally, TargetType::Buildings}) {
        EXPECT_TRUE(TargetContainer::GetTargetsByType(kind).empty());
    }
    EXPECT_TRUE(TargetContainer::GetTargetsByType(TargetType::Unit).empty());
}

// The query returns its own list. Each Die takes a station out of the registry during the walk,
// yet both stations are visited, and a fresh query afterwards finds none.
TEST_F(TargetContainerTest, SnapshotSurvivesDeathsWhileWalked) {
    auto first = Add(TargetType::Point, {1, 0, 0});
    auto second = Add(TargetType::Point, {2, 0, 0});
    int walked = 0;
    for (const auto& station : TargetContainer::GetTargetsByType(TargetType::Buildings)) {
        // The cast is valid because the stations registered here are FakeTargets.
        static_cast<FakeTarget*>(station.get())->Die();
        ++walked;
    }
    EXPECT_EQ(walked, 2);
    EXPECT_TRUE(TargetContainer::GetTargetsByType(TargetType::Buildings).empty());
}

TEST_F(TargetContainerTest, TargetGoneWithoutDyingIsNeverReturned) {
    Add(TargetType::Enemy, {1, 0, 0});
    // Drops the last owner of the enemy without raising OnDie, so the registry has to notice the
    // expired target by itself.
    _held.clear();
    EXPECT_EQ(TargetContainer::GetNearestTarget(TargetType::Enemy, glm::vec3(0.0f)), nullptr);
    EXPECT_TRUE(TargetContainer::GetTargetsByType(TargetType::Enemy).empty());
}

TEST(DamageDataTest, TextNamesAmountAndSide) {
    EXPECT_EQ(DamageData(3, SideType::Player, false).ToString(), "DamageData: Amount - 3, SideType - Player");
    // The form without a side leaves it at None.
    EXPECT_EQ(DamageData(50, true).Side(), SideType::None);
    EXPECT_TRUE(DamageData(50, true).InPercents());
}

}  // namespace
}  // namespace Game::Scripts
