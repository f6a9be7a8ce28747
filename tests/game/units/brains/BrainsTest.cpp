// The brains on the restaurant map's walkable ground: the worker brain walks where it is sent, stops on
// arrival and keeps its last state; the order walker receives at its source, delivers and waits again;
// a brain whose unit lacks its view part says so and stands; the action queue keeps its actions in order.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/interfaces/GameServices.h"
#include "game/units/UnitModel.h"
#include "game/units/brains/AIEnemyComponent.h"
#include "game/units/brains/AIUnit.h"
#include "game/units/brains/BrainActionQueue.h"
#include "game/units/brains/IBrain.h"
#include "tools/autoplay/GameSession.h"

namespace {

using namespace Game::Scripts;
using GameSessionSupport::GameSession;

constexpr float WALK_LIMIT = 20.0f;
// Open ground in the middle of the restaurant map, away from its stations.
const glm::vec3 START{-4.0f, 0.0f, 0.5f};
const glm::vec3 AWAY{3.0f, 0.0f, 0.5f};

class BrainsTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGameOn("restaurant");
        ASSERT_TRUE(Loaded());
    }

    void TearDown() override {
        OnFrame = nullptr;
        for (const auto& unit : _units) {
            unit->Destroy();
        }
    }

    // A bare unit of the kind with its view standing at the position: no components of its own steer it.
    std::shared_ptr<UnitModel> BareUnit(UnitType kind, const glm::vec3& at) {
        auto unit = std::make_shared<UnitModel>();
        unit->SpawnUnitView(GameServices::Current().UnitRoot(), true, kind);
        unit->Init(kind, 0);
        unit->SetPosition(at);
        _units.push_back(unit);
        return unit;
    }

    // The brain thinks every frame.
    template <class Brain>
    void Drive(Brain& brain) {
        OnFrame = [&brain] { brain.Update(1.0f / 60.0f); };
    }

    static float FlatDistance(const UnitModel& unit, const glm::vec3& to) {
        const glm::vec3 at = unit.View()->GetTransform()->Position();
        return glm::distance(glm::vec2(at.x, at.z), glm::vec2(to.x, to.z));
    }

private:
    std::vector<std::shared_ptr<UnitModel>> _units;
};

TEST_F(BrainsTest, TheWorkerBrainWalksBackToItsStartAndWaitsThere) {
    auto unit = BareUnit(UnitType::Waiter, AWAY);
    AIUnit brain(unit.get());
    Drive(brain);
    EXPECT_EQ(brain.State(), WaiterState::None);
    EXPECT_TRUE(brain.IsAlive());
    ASSERT_NE(brain.WorkDelay(), nullptr);
    EXPECT_TRUE(brain.WorkDelay()->IsPaused()) << "no work flow starts the work timer";

    brain.SetStartPoint(START);
    brain.SetState(WaiterState::GoToStart);
    RunUntil([&] { return brain.State() == WaiterState::WaitOrder; }, WALK_LIMIT);
    EXPECT_EQ(brain.State(), WaiterState::WaitOrder);
    EXPECT_LT(FlatDistance(*unit, START), 0.3f);

    // Sent to deliver, it closes the order where it arrives.
    brain.SetDestinationTo(AWAY);
    brain.SetState(WaiterState::Delivery);
    RunUntil([&] { return brain.State() == WaiterState::CloseOrder; }, WALK_LIMIT);
    EXPECT_EQ(brain.State(), WaiterState::CloseOrder);
    EXPECT_LT(FlatDistance(*unit, AWAY), 0.3f);
    brain.End();
}

TEST_F(BrainsTest, TheWorkerBrainsStatesFollowItsWorkAndBattleEndIsFinal) {
    auto unit = BareUnit(UnitType::Waiter, AWAY);
    AIUnit brain(unit.get());
    brain.OnResource();
    EXPECT_EQ(brain.State(), WaiterState::Receive);
    brain.OnEmpty();
    EXPECT_EQ(brain.State(), WaiterState::WaitOrder);

    // An attack keeps its state through an empty stack; stopping it forgets the target.
    auto target = BareUnit(UnitType::Enemy, START);
    brain.GoAttack(target);
    EXPECT_EQ(brain.State(), WaiterState::GoAttack);
    EXPECT_EQ(brain.AttackTarget(), target);
    brain.OnEmpty();
    EXPECT_EQ(brain.State(), WaiterState::GoAttack);
    brain.StopAttack();
    EXPECT_EQ(brain.State(), WaiterState::None);
    EXPECT_EQ(brain.AttackTarget(), nullptr);

    // A dead brain stands still until it comes back.
    brain.SetStartPoint(START);
    brain.OnDie();
    brain.SetState(WaiterState::GoToStart);
    Drive(brain);
    RunSeconds(3.0f);
    EXPECT_EQ(brain.State(), WaiterState::GoToStart) << "a dead unit's brain does not think";
    brain.OnRespawn();
    EXPECT_TRUE(brain.IsAlive());
    EXPECT_EQ(brain.State(), WaiterState::None);

    brain.SetState(WaiterState::BattleEnd);
    for (const WaiterState later : {WaiterState::None, WaiterState::WaitOrder, WaiterState::GoToStart,
                                    WaiterState::GoAttack, WaiterState::Receive}) {
        brain.SetState(later);
        EXPECT_EQ(brain.State(), WaiterState::BattleEnd) << Engine::EnumName(later);
    }
    brain.OnRespawn();
    EXPECT_EQ(brain.State(), WaiterState::BattleEnd);
    brain.End();
}

TEST_F(BrainsTest, TheOrderWalkerReceivesAtItsSourceDeliversAndWaitsAgain) {
    auto unit = BareUnit(UnitType::Enemy, AWAY);
    // The walker arrives within 0.05: its agent walks all the way (the fighters' agents stop short).
    unit->View()->Owner()->GetComponentInChildren<Engine::NavMeshAgent>()->SetStoppingDistance(0.0f);
    AIEnemyComponent walker(unit.get());
    Drive(walker);
    EXPECT_EQ(walker.State(), EnemyState::None);
    EXPECT_NE(walker.GetSideType(), SideType::None) << "the side comes from the unit's enemy-AI part";
    EXPECT_FALSE(walker.IsFree());

    struct Leg {
        EnemyState Going;
        glm::vec3 To;
        EnemyState Arrived;
    };
    for (const Leg& leg : {Leg{EnemyState::GoToSource, START, EnemyState::Receive},
                           Leg{EnemyState::Delivery, AWAY, EnemyState::CloseOrder},
                           Leg{EnemyState::GoToStart, START, EnemyState::WaitOrder}}) {
        SCOPED_TRACE(Engine::EnumName(leg.Going));
        walker.SetDestinationTo(leg.To);
        walker.SetState(leg.Going);
        RunUntil([&] { return walker.State() == leg.Arrived; }, WALK_LIMIT);
        EXPECT_EQ(walker.State(), leg.Arrived);
        EXPECT_LT(FlatDistance(*unit, leg.To), 0.3f);
    }
    EXPECT_TRUE(walker.IsFree());

    // A full stack sends it to deliver only from its source or while receiving.
    struct FullCase {
        EnemyState Before;
        EnemyState After;
    };
    for (const FullCase& full : {FullCase{EnemyState::GoToSource, EnemyState::Delivery},
                                 FullCase{EnemyState::Receive, EnemyState::Delivery},
                                 FullCase{EnemyState::WaitOrder, EnemyState::WaitOrder},
                                 FullCase{EnemyState::GoToStart, EnemyState::GoToStart}}) {
        walker.SetState(full.Before);
        walker.OnFull();
        EXPECT_EQ(walker.State(), full.After) << Engine::EnumName(full.Before);
    }
    walker.OnResource();
    EXPECT_EQ(walker.State(), EnemyState::Receive);
    walker.Init();
    EXPECT_EQ(walker.State(), EnemyState::None);
}

TEST_F(BrainsTest, ABrainWithoutItsViewPartSaysSoAndStandsWhereItIs) {
    // A customer's view has neither the waiter's navigation part nor an enemy-AI part.
    auto unit = BareUnit(UnitType::AICustomer, AWAY);
    Engine::LogCapture log;
    AIUnit brain(unit.get());
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "Can`t find UnitComponentView type of AIEnemyComponent"));
    AIEnemyComponent walker(unit.get());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can`t find UnitComponentView type of EnemyComponent"));

    // Without an agent it is where it is sent.
    brain.SetStartPoint(START);
    brain.SetState(WaiterState::GoToStart);
    brain.Update(0.1f);
    EXPECT_EQ(brain.State(), WaiterState::WaitOrder);
    walker.SetDestinationTo(START);
    walker.SetState(EnemyState::GoToSource);
    walker.Update(0.1f);
    EXPECT_EQ(walker.State(), EnemyState::Receive);
    EXPECT_LT(FlatDistance(*unit, AWAY), 0.01f);
    brain.End();
}

class RecordedAction final : public IBrainAction {
public:
    explicit RecordedAction(int id) : Id(id) {}
    BrainActionState ActionState() const override { return _state; }
    void SetActionState(BrainActionState state) override { _state = state; }
    void Perform(IBrain& /*brain*/) override {}
    const int Id;

private:
    BrainActionState _state = BrainActionState::Progress;
};

TEST(BrainActionQueueTest, ActionsWaitInTheOrderAddedAndTheOldestLeavesFirst) {
    BrainActionQueue queue;
    queue.Remove();
    EXPECT_TRUE(queue.Queued().empty()) << "removing from an empty queue changes nothing";
    for (int id = 1; id <= 3; ++id) {
        queue.Add(std::make_unique<RecordedAction>(id));
    }
    queue.Add(nullptr);
    ASSERT_EQ(queue.Queued().size(), 3u);
    int expected = 1;
    for (const auto& action : queue.Queued()) {
        EXPECT_EQ(static_cast<const RecordedAction&>(*action).Id, expected++);
        EXPECT_EQ(action->ActionState(), BrainActionState::Wait);
    }
    queue.Remove();
    ASSERT_EQ(queue.Queued().size(), 2u);
    EXPECT_EQ(static_cast<const RecordedAction&>(*queue.Queued().front()).Id, 2);
}

}  // namespace
