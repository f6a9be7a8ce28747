/*
 * Drives enemy target choice end to end: stations, allies and a player are placed around an enemy
 * at the origin, its group is updated, and the enemy's target is compared with the expected
 * object. The fixture registers the station container and the ally group globally first, so the
 * enemy's choice can take in objects it is never handed directly. A table covers the choice by
 * priority. The single tests cover what happens between updates: a station breaking, an ally
 * dying, the enemy itself going, or its changer being removed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Json.h"
#include "engine/core/RefJson.h"
#include "engine/core/SceneObject.h"
#include "framework/model/Models.h"
#include "game/core/combat/DamageData.h"
#include "game/presentation/views/points/BasePointView.h"
#include "game/units/UnitGroups.h"
#include "game/units/combat/TargetChangerComponent.h"
#include "game/world/BasePointContainer.h"
#include "tests/game/units/UnitsWorld.h"
#include "tests/game/units/combat/FightWorld.h"

namespace Game::Scripts {
namespace {

using Testing::SpawnFighter;

// Reads the whole balance file through its stream buffer, so the text reaches the world unparsed
// and with its whitespace intact.
std::string GameBalanceText() {
    std::ifstream file(std::string(FRONTIER_ASSET_DIR) + "/GameBalance.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

constexpr float FRAME = 1.0f / 60.0f;
// Where the player stands unless a case places it: out of every enemy's reach.
const glm::vec3 FAR_AWAY{0, 0, 40};

// The game's own balance and station templates; the enemy under test stands at the origin (attack range 4).
class TargetChoiceTest : public ::testing::Test {
protected:
    // The station container and the ally group are registered here, before a test can spawn an
    // enemy. The player is moved away at once so that it is out of reach in every case that does
    // not place it.
    TargetChoiceTest() {
        GeneralTools::Model::Models::Add(_points);
        UnitGroups::SetAllies(_allies);
        _player = _players.SpawnPlayer();
        _player->SetPosition(FAR_AWAY);
    }
    // Runs while all members still exist: units go first and the stations are unbuilt last, before
    // the containers and the world are destroyed.
    ~TargetChoiceTest() override {
        _enemies.DestroyAll();
        _allies->DestroyAll();
        _points->UnbuildingAll();
    }

    // Makes one station from its template, places it and passes it to the container. The position
    // is set before the view is handed over, and the new model is read back as the last one of its
    // type.
    std::shared_ptr<BasePointModel> Station(const std::string& type, const glm::vec3& at, bool built = true) {
        Engine::SceneObject* object = Engine::Templates::Instantiate("Points/" + type, nullptr);
        auto* view = object->GetComponent<BasePointView>();
        // The id is written through deserialization, as loaded data would set it. The counter is
        // incremented first, so ids within one test run 1, 2, 3 and never repeat.
        Engine::FromJson(Engine::Json{{"_id", ++_stationIds}}, *view);
        view->GetTransform()->SetPosition(at);
        _points->InitViews({view}, 1);
        auto station = _points->GetPoints(view->Type()).back();
        // With built set to false the station stays registered but unbuilt, which lets a test
        // place one that must not be chosen.
        if (built) {
            station->BuildPoint();
        }
        return station;
    }

    std::shared_ptr<UnitModel> Ally(const glm::vec3& at) {
        return SpawnFighter(*_allies, UnitType::Ally, at);
    }

    // The priority is set on the view only after the unit has started, so a test has to call
    // Choose() before it reads a target that depends on it.
    std::shared_ptr<UnitModel> Enemy(TargetType priority) {
        auto enemy = SpawnFighter(_enemies, UnitType::Enemy, {0, 0, 0});
        enemy->View()->SetPriorityTarget(priority);
        return enemy;
    }

    // Two updates: the first one's choice only stops the attack of a new enemy.
    void Choose() {
        _enemies.Update(FRAME);
        _enemies.Update(FRAME);
    }

    // Declared first so that it is constructed before every container and unit below and destroyed
    // after them.
    Testing::UnitsWorld _world{GameBalanceText()};
    std::shared_ptr<BasePointContainer> _points = std::make_shared<BasePointContainer>();
    UnitContainer _players;
    UnitContainer _enemies;
    std::shared_ptr<UnitContainer> _allies = std::make_shared<UnitContainer>();
    std::shared_ptr<UnitModel> _player;
    int _stationIds = 0;
};

struct ChoiceCase {
    std::string Name;
    TargetType Priority;
    // An empty optional means that the object is not placed at all in this row.
    std::optional<glm::vec3> Turret;
    std::optional<glm::vec3> Campfire;
    std::optional<glm::vec3> AllyAt;
    glm::vec3 PlayerAt;
    // "turret", "campfire", "ally" or "player".
    std::string Expected;

    // Found by GoogleTest through argument-dependent lookup, so a failing row is reported by its
    // name and not as raw bytes.
    friend void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.Name; }
};

class TargetChoiceTableTest : public TargetChoiceTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(TargetChoiceTableTest, PriorityDecidesTheTarget) {
    const ChoiceCase& row = GetParam();
    _player->SetPosition(row.PlayerAt);
    const auto turret = row.Turret ? Station("Turret", *row.Turret) : nullptr;
    const auto campfire = row.Campfire ? Station("Campfire", *row.Campfire) : nullptr;
    const auto ally = row.AllyAt ? Ally(*row.AllyAt) : nullptr;
    // The enemy comes last, when everything the row places is already present.
    const auto enemy = Enemy(row.Priority);
    Choose();
    // The player is the default, so a row whose expected text matches none of the three names
    // below is checked against the player.
    std::shared_ptr<IAttackTarget> expected = _player;
    if (row.Expected == "turret") {
        expected = turret;
    } else if (row.Expected == "campfire") {
        expected = campfire;
    } else if (row.Expected == "ally") {
        expected = ally;
    }
    // Catches a row that expects an object it does not place: the expected pointer would then be
    // null, and the comparison below could pass for an enemy without a target.
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(enemy->Target(), expected);
}

// Distances are measured from the enemy at the origin. In the first row the turret at 3 beats the
// campfire at 6 and is taken although the ally stands at 1. In the second the campfire at 3 is
// nearest, so the enemy takes the ally at 8 and not the turret at 6. For WithoutBuildings the
// attack range of 4 decides: a player at 3 wins over an ally at 1, while a player at 5 loses to an
// ally at 8.
INSTANTIATE_TEST_SUITE_P(
    Table, TargetChoiceTableTest,
    ::testing::Values(
        ChoiceCase{"PlayerTakesTheNearestStationWhenItIsATurret", TargetType::Player, glm::vec3(3, 0, 0),
                   glm::vec3(6, 0, 0), glm::vec3(1, 0, 0), FAR_AWAY, "turret"},
        ChoiceCase{"PlayerPassesAnotherNearestStationForTheAlly", TargetType::Player, glm::vec3(6, 0, 0),
                   glm::vec3(3, 0, 0), glm::vec3(8, 0, 0), FAR_AWAY, "ally"},
        ChoiceCase{"PlayerWithoutAllyFallsBackOnThePlayer", TargetType::Player, std::nullopt,
                   glm::vec3(3, 0, 0), std::nullopt, FAR_AWAY, "player"},
        ChoiceCase{"BuildingsTakesTheNearestStation", TargetType::Buildings, glm::vec3(6, 0, 0),
                   glm::vec3(3, 0, 0), glm::vec3(1, 0, 0), glm::vec3(2, 0, 0), "campfire"},
        ChoiceCase{"BuildingsWithoutStationFallsBackOnThePlayer", TargetType::Buildings, std::nullopt,
                   std::nullopt, glm::vec3(1, 0, 0), FAR_AWAY, "player"},
        ChoiceCase{"WithoutBuildingsTakesThePlayerInReach", TargetType::WithoutBuildings, std::nullopt,
                   glm::vec3(1, 0, 0), glm::vec3(1, 0, 0), glm::vec3(3, 0, 0), "player"},
        ChoiceCase{"WithoutBuildingsTakesTheAllyWhileThePlayerIsOutOfReach", TargetType::WithoutBuildings,
                   std::nullopt, glm::vec3(1, 0, 0), glm::vec3(8, 0, 0), glm::vec3(5, 0, 0), "ally"},
        ChoiceCase{"NoPriorityKeepsItsChoiceWhichStartsAsThePlayer", TargetType::None, glm::vec3(1, 0, 0),
                   glm::vec3(1, 0, 0), glm::vec3(1, 0, 0), FAR_AWAY, "player"}),
    [](const auto& info) { return info.param.Name; });

// The unbuilt turret at 1 is nearer than the built campfire at 5, so distance alone would pick the
// turret.
TEST_F(TargetChoiceTest, AnUnbuiltStationIsNoTarget) {
    Station("Turret", {1, 0, 0}, false);
    const auto campfire = Station("Campfire", {5, 0, 0});
    const auto enemy = Enemy(TargetType::Buildings);
    Choose();
    EXPECT_EQ(enemy->Target().get(), campfire.get());
}

TEST_F(TargetChoiceTest, TheAttackedStationBreakingGivesANewChoiceInTheSameCall) {
    const auto campfire = Station("Campfire", {3, 0, 0});
    const auto turret = Station("Turret", {6, 0, 0});
    const auto enemy = Enemy(TargetType::Buildings);
    Choose();
    ASSERT_EQ(enemy->Target().get(), campfire.get());
    // The damage is far above the station's health, so one hit breaks it. No update follows, so
    // the turret can only become the target from within this call.
    campfire->TakeDamage(DamageData(100000, false));
    ASSERT_FALSE(campfire->Alive());
    EXPECT_EQ(enemy->Target().get(), turret.get()) << "chosen inside the break, before any update";
}

TEST_F(TargetChoiceTest, AnAllySpawnedLaterIsWatchedAndItsDeathGivesANewChoice) {
    // The enemy is spawned before both allies, so their deaths are noticed only if it hooks on to
    // allies that appear after it.
    const auto enemy = Enemy(TargetType::WithoutBuildings);
    const auto near = Ally({2, 0, 0});
    const auto far = Ally({7, 0, 0});
    Choose();
    ASSERT_EQ(enemy->Target().get(), near.get());
    near->TakeDamage(DamageData(100000, false));
    EXPECT_EQ(enemy->Target().get(), far.get());
}

TEST_F(TargetChoiceTest, AnEnemyThatIsGoneLeavesNothingHookedOnStationsOrAllies) {
    const auto campfire = Station("Campfire", {3, 0, 0});
    const auto ally = Ally({2, 0, 0});
    // The counts are taken before the enemy exists and serve as the baseline it must return to,
    // whatever other listeners are already there.
    const size_t stationHooks = campfire->OnDie().Count();
    const size_t allyHooks = ally->OnDie().Count();
    const size_t spawnHooks = _allies->OnSpawnAlly.Count();
    {
        const auto enemy = Enemy(TargetType::Buildings);
        Choose();
        // Shows that the enemy really did hook on, without which the equal counts after its death
        // would prove nothing.
        EXPECT_GT(campfire->OnDie().Count(), stationHooks);
        enemy->TakeDamage(DamageData(100000, false));
    }
    EXPECT_EQ(campfire->OnDie().Count(), stationHooks);
    EXPECT_EQ(ally->OnDie().Count(), allyHooks);
    EXPECT_EQ(_allies->OnSpawnAlly.Count(), spawnHooks);
    // Nothing of the dead enemy answers these any more.
    Ally({4, 0, 0});
    // These calls have no expectations after them; they fire the events the dead enemy had
    // listened to, and a leftover handler would run here.
    campfire->TakeDamage(DamageData(100000, false));
    ally->TakeDamage(DamageData(100000, false));
}

TEST_F(TargetChoiceTest, WithoutItsChangerTheTargetIsSetFromOutside) {
    const auto campfire = Station("Campfire", {3, 0, 0});
    const size_t stationHooks = campfire->OnDie().Count();
    const auto enemy = Enemy(TargetType::Buildings);
    // Removing the changer must also release its station hooks, which the count below compares
    // with the number from before the enemy.
    enemy->RemoveTargetChanger();
    EXPECT_EQ(enemy->GetTargetChanger(), nullptr);
    EXPECT_EQ(campfire->OnDie().Count(), stationHooks);
    enemy->SetTarget(_player);
    // The built campfire at 3 would be the choice for this priority, so the player remaining the
    // target after two updates shows that nothing chooses any more.
    Choose();
    EXPECT_EQ(enemy->Target().get(), _player.get());
}

}  // namespace
}  // namespace Game::Scripts
