/*
 * Puts a health component through its mutators and compares both the resulting number and the
 * ordered list of events it raised. In the table test the start values are set first and the
 * recorder is attached afterwards, so only the operation under the test leaves entries. The other
 * tests cover the health fraction, a handler that heals from inside the change event, and damage
 * that travels from a dealer through a damageable into the health.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/model/BaseModel.h"
#include "game/core/combat/HealthComponent.h"
#include "game/units/health/damage/DamageableComponent.h"
#include "game/units/health/damage/DamagedComponent.h"
#include "game/units/health/damage/IDamageData.h"

namespace Game::Scripts {
namespace {

class Owner : public GeneralTools::Model::BaseModel {};

// Records what a health component reports, in order: "changed(current,change)" and "over".
struct EventLog {
    // Both handlers keep this object's address and are not removed here, so the log must stay in
    // place for as long as the health can raise events.
    explicit EventLog(HealthComponent& health) {
        health.HealthChanged.Add([this](int current, int change) {
            Entries.push_back("changed(" + std::to_string(current) + "," + std::to_string(change) + ")");
        });
        health.HealthIsOver.Add([this] { Entries.emplace_back("over"); });
    }
    std::vector<std::string> Entries;
};

enum class Op { SetValues, Reduce, Increase, Change, SetFull };

// One row of the table: a start state, one operation and what must come out of it. Amount is
// ignored by SetFull, and Full is read by SetValues alone.
struct HealthCase {
    std::string Name;
    int StartCurrent;
    int StartFull;
    Op Operation;
    int Amount;
    // Second amount for SetValues: the full health.
    int Full;
    int ExpectedCurrent;
    std::vector<std::string> ExpectedEvents;
};

class HealthEventsTest : public ::testing::TestWithParam<HealthCase> {};

TEST_P(HealthEventsTest, ReportsTheChange) {
    const HealthCase& row = GetParam();
    auto owner = std::make_shared<Owner>();
    HealthComponent health(owner.get());
    // This call raises events too, so it has to come before the log is attached; otherwise each
    // row would begin with an extra entry.
    health.SetHealthValues(row.StartCurrent, row.StartFull);
    EventLog log(health);
    switch (row.Operation) {
        case Op::SetValues:
            health.SetHealthValues(row.Amount, row.Full);
            break;
        case Op::Reduce:
            health.ReduceHealth(row.Amount);
            break;
        case Op::Increase:
            health.IncreaseHealth(row.Amount);
            break;
        case Op::Change:
            health.ChangeHealth(row.Amount);
            break;
        case Op::SetFull:
            health.SetFullHealth();
            break;
    }
    EXPECT_EQ(health.CurrentHealth(), row.ExpectedCurrent);
    EXPECT_EQ(log.Entries, row.ExpectedEvents);
    // A full health of 0 would make a plain division 0/0, which is NaN; the rows with a zero or
    // negative full health guard against that.
    EXPECT_FALSE(std::isnan(health.Normalize()));
}

// The event carries the amount asked for, not the amount applied. Reducing 20 by 30 stops at 0 but
// reports -30, and healing 80 by 50 stops at 100 but reports 50. The end is judged by the
// resulting value and not by the sign of the change: with a full health of 0, a heal of 10 still
// leaves 0 and raises "over". A full health of -5 gives 0, not -5.
INSTANTIATE_TEST_SUITE_P(
    Table, HealthEventsTest,
    ::testing::Values(
        HealthCase{"HitBelowZeroClampsAndIsOver", 20, 100, Op::Reduce, 30, 0, 0, {"changed(0,-30)", "over"}},
        HealthCase{"HitAtZeroIsOverAgain", 0, 100, Op::Reduce, 5, 0, 0, {"changed(0,-5)", "over"}},
        HealthCase{"HitLeavesTheRest", 100, 100, Op::Reduce, 10, 0, 90, {"changed(90,-10)"}},
        HealthCase{"HealIsClampedButReportsTheAsk", 80, 100, Op::Increase, 50, 0, 100, {"changed(100,50)"}},
        HealthCase{"SetValuesReportsZeroChange", 10, 50, Op::SetValues, 100, 100, 100, {"changed(100,0)"}},
        HealthCase{"SetValuesAtZeroIsOver", 10, 50, Op::SetValues, 0, 100, 0, {"changed(0,0)", "over"}},
        HealthCase{"SetFullHealthIsSilent", 30, 100, Op::SetFull, 0, 0, 100, {}},
        HealthCase{"FullHealthZeroIsAlwaysOver", 0, 0, Op::Change, 10, 0, 0, {"changed(0,10)", "over"}},
        HealthCase{"NegativeFullHealthStaysAtZero", 0, -5, Op::Change, 10, 0, 0, {"changed(0,10)", "over"}}),
    [](const auto& info) { return info.param.Name; });

TEST(HealthComponentTest, FractionIsZeroWithoutFullHealth) {
    auto owner = std::make_shared<Owner>();
    HealthComponent health(owner.get());
    health.SetHealthValues(0, 0);
    EXPECT_EQ(health.Normalize(), 0.0f);
    health.SetHealthValues(25, 100);
    EXPECT_FLOAT_EQ(health.Normalize(), 0.25f);
    // The difference is what is missing to full: 100 - 25 = 75.
    EXPECT_EQ(health.Difference(), 75);
    EXPECT_FALSE(health.IsFull());
}

TEST(HealthComponentTest, HandlerThatHealsPreventsTheEnd) {
    auto owner = std::make_shared<Owner>();
    HealthComponent health(owner.get());
    health.SetHealthValues(10, 100);
    bool over = false;
    // Runs inside ReduceHealth, before the end is decided. 10 - 10 reports 0, the handler heals to
    // 1, and the check that follows sees 1, so "over" is not raised. The nested heal raises this
    // event again with 1, and the test for 0 keeps the handler from recursing.
    health.HealthChanged.Add([&health](int current, int) {
        if (current == 0) {
            health.IncreaseHealth(1);
        }
    });
    health.HealthIsOver.Add([&over] { over = true; });
    health.ReduceHealth(10);
    EXPECT_EQ(health.CurrentHealth(), 1);
    EXPECT_FALSE(over);
}

// With 7 a hit, a health of 10 goes to 3 and then, clamped, to 0.
struct Hit : IDamageData {
    int Amount() const override { return 7; }
    DamageType Type() const override { return DamageType::Physic; }
};

TEST(DamageFrameworkTest, DamageReachesHealthOnlyWhileAlive) {
    auto owner = std::make_shared<Owner>();
    auto health = std::make_shared<HealthComponent>(owner.get());
    health->SetHealthValues(10, 10);
    DamageableComponent damageable(owner.get(), health);
    DamagedComponent dealer(owner.get());
    dealer.BringDamage(&damageable);
    EXPECT_EQ(health->CurrentHealth(), 10) << "no damage stored yet";
    dealer.SetDamageData(std::make_shared<Hit>());
    dealer.BringDamage(&damageable);
    EXPECT_EQ(health->CurrentHealth(), 3);
    dealer.BringDamage(&damageable);
    EXPECT_EQ(health->CurrentHealth(), 0);
    // Attached only now, so the two hits before it are not recorded. A direct ReduceHealth at zero
    // does raise events, as the table shows, so an empty log means the hit was stopped before it
    // reached the health.
    EventLog log(*health);
    dealer.BringDamage(&damageable);
    EXPECT_TRUE(log.Entries.empty()) << "a depleted health takes no further damage";
    // A null target must be accepted; the test passes if the call simply returns.
    dealer.BringDamage(nullptr);
}

}  // namespace
}  // namespace Game::Scripts
