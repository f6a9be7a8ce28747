/*
 * Measures in whole updates when a unit attacks, and how it turns towards its target. The fixture
 * spawns units into two opposing groups, advances one of them in fixed steps and notes the steps
 * in which an attack was played, so that a period in seconds becomes a difference of frame
 * numbers. The group that isn't updated stays where it was spawned and serves as the target. The
 * table tests read the period straight from the attack component instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/combat/DamageData.h"
#include "game/core/numbers/GameParam.h"
#include "game/units/combat/AttackComponent.h"
#include "tests/game/units/UnitsWorld.h"
#include "tests/game/units/combat/FightWorld.h"

namespace Game::Scripts {
namespace {

using Testing::AttackCounter;
using Testing::SpawnFighter;
using Testing::UnitsWorld;

// Exact in binary, so that periods count in whole frames.
constexpr float FRAME = 1.0f / 64.0f;

class AttackTest : public ::testing::Test {
protected:
    // The frames from one played attack to the next, while the target stays in range.
    static std::vector<int> AttackFrames(UnitContainer& group, const UnitModel& unit, int frames) {
        // The counter exists before the first update, so an attack played in that update is not
        // missed.
        AttackCounter counter(unit);
        std::vector<int> played;
        for (int frame = 0; frame < frames; ++frame) {
            group.Update(FRAME);
            if (counter.Played()) {
                played.push_back(frame);
            }
        }
        return played;
    }

    std::shared_ptr<UnitModel> Player(float attackSpeed, int agility) {
        auto player = _players.SpawnPlayer();
        player->SetState(UnitState::Idle);
        // Goes in before the level, so that the reading caused by the level change already sees
        // this rate.
        player->GetParam(GameParamType::AttackSpeed)->SetValue(attackSpeed);
        // The rate is read again when the Agility level changes.
        player->GetParam(GameParamType::Agility)->SetLevel(agility);
        return player;
    }

    // Declared first, so its reset runs before the groups are built and again after they are gone.
    UnitsWorld _world;
    UnitContainer _players;
    UnitContainer _enemies;
};

// The rows fit a period of 1 / (AttackSpeed + Agility / 2): 1 + 2 / 2 and 0 + 4 / 2 both give a
// rate of 2, hence 0.5 s. A rate of zero or less, such as -1 + 1 / 2, gives an infinite period.
struct PeriodCase {
    std::string Name;
    float AttackSpeed;
    int Agility;
    double Period;

    // GoogleTest finds this by argument lookup and prints the name in a failure instead of the raw
    // bytes of the row.
    friend void PrintTo(const PeriodCase& row, std::ostream* out) { *out << row.Name; }
};

// AttackTest is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PlayerPeriodTest : public AttackTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PlayerPeriodTest, RateAndAgilityGiveThePeriod) {
    const PeriodCase& row = GetParam();
    const auto player = Player(row.AttackSpeed, row.Agility);
    // An exact comparison works because 0.5 is exact in binary and infinity equals itself; a
    // tolerance would fail on infinity minus infinity.
    EXPECT_EQ(player->GetAttackComponent()->Period(), row.Period);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerPeriodTest,
                         ::testing::Values(PeriodCase{"OneAttackAndTwoLevels", 1.0f, 2, 0.5},
                                           PeriodCase{"AgilityAlone", 0.0f, 4, 0.5},
                                           PeriodCase{"NoRateNoSecondAttack", 0.0f, 0, HUGE_VAL},
                                           PeriodCase{"NegativeRateNoSecondAttack", -1.0f, 1, HUGE_VAL}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(AttackTest, PlayerAttacksOncePerPeriodPlusAFrameAndWalkingPausesTheCountdown) {
    const auto player = Player(1.0f, 2);
    SpawnFighter(_enemies, UnitType::Enemy, {3, 0, 0});
    AttackCounter counter(*player);
    std::vector<int> played;
    for (int frame = 0; frame < 100; ++frame) {
        // A walk of ten frames in the middle of the second countdown.
        const bool walking = frame >= 50 && frame < 60;
        // The second countdown starts after the attack in frame 34 and would end with an attack in
        // frame 67. Frames 50 to 59 fall inside it, which moves that attack to frame 77; another
        // one would come after frame 99.
        player->SetState(walking ? UnitState::Moving : UnitState::Idle);
        _players.Update(FRAME);
        if (counter.Played()) {
            played.push_back(frame);
        }
    }
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], 1) << "at once, from the update after the choice";
    EXPECT_EQ(played[1] - played[0], 33) << "0.5 s of countdown, then one update to switch";
    EXPECT_EQ(played[2] - played[1], 43) << "the ten walking frames do not count";
}

TEST_F(AttackTest, AttackSpeedIsThePeriodOfOtherKinds) {
    SpawnFighter(_players, UnitType::Player, {3, 0, 0});
    const auto enemy = SpawnFighter(_enemies, UnitType::Enemy, {0, 0, 0}, [](UnitModel& unit) {
        unit.GetParam(GameParamType::AttackSpeed, 0.0f, true)->SetValue(1.5f);
        // The range of 5 covers the distance of 3, so the enemy can attack from where it stands.
        unit.GetParam(GameParamType::AttackRange)->SetValue(5.0f);
    });
    const auto played = AttackFrames(_enemies, *enemy, 200);
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[0], 1) << "stopped in its first update, attacking from its second";
    // 1.5 s are 96 frames, and one more update makes 97.
    EXPECT_EQ(played[1] - played[0], 97);
}

TEST_F(AttackTest, AKindWithoutAttackSpeedAttacksEverySecondUpdate) {
    SpawnFighter(_players, UnitType::Player, {3, 0, 0});
    const auto enemy = SpawnFighter(_enemies, UnitType::Enemy, {0, 0, 0});
    EXPECT_EQ(enemy->GetParam(GameParamType::AttackSpeed)->Value(), 0.0f);
    const auto played = AttackFrames(_enemies, *enemy, 8);
    EXPECT_EQ(played, (std::vector<int>{1, 3, 5, 7}));
}

TEST_F(AttackTest, ATargetThatDiedIsNotAttackedAgain) {
    const auto player = Player(1.0f, 2);
    const auto enemy = SpawnFighter(_enemies, UnitType::Enemy, {3, 0, 0});
    AttackCounter counter(*player);
    int played = 0;
    for (int frame = 0; frame < 100; ++frame) {
        if (frame == 10) {
            // Comes after the attack in frame 1 and well before the next one, due in frame 34, so
            // a count of 2 would mean that the dead enemy was attacked.
            enemy->TakeDamage(DamageData(1000, false));
        }
        _players.Update(FRAME);
        played += counter.Played() ? 1 : 0;
    }
    EXPECT_EQ(played, 1);
}

TEST_F(AttackTest, TurnsAtMostThirtyRadiansASecondAboutTheVerticalOnly) {
    const auto player = Player(1.0f, 2);
    // Beside and above the player, who faces +z.
    SpawnFighter(_enemies, UnitType::Enemy, {3, 2, 0});
    // The first update chooses the target and only the second turns, so the angle below is a
    // single step of 30 / 64 = 0.469 radians.
    _players.Update(FRAME);
    _players.Update(FRAME);
    const glm::vec3 forward = player->Point()->Forward();
    EXPECT_NEAR(std::atan2(forward.x, forward.z), 30.0f * FRAME, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-6f);
    // About 1.10 radians are left of the quarter turn, which takes three steps; the further
    // updates would reveal a turn that overshoots or swings.
    for (int frame = 0; frame < 10; ++frame) {
        _players.Update(FRAME);
    }
    EXPECT_NEAR(glm::dot(player->Point()->Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f)
        << "facing the enemy, not past it";
}

}  // namespace
}  // namespace Game::Scripts
