/*
 * Checks which trigger events are sent, to whom and in what order. Logging behaviours append a
 * short text to one shared list, and each test compares the whole list, so a missing, repeated or
 * misplaced event fails it. Most cases are table rows whose script alters a prepared stage and
 * steps the world. Later suites test the exact touch of a turned box, and handlers that destroy,
 * disable or add things, or run a step, during delivery. The list must be cleared before each test
 * and the engine reset after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Engine::Physics;
using Engine::Rigidbody;
using Engine::Scene;
using Engine::SceneObject;
using Engine::SphereCollider;

// Shared by all the listeners here, so its order is the order of delivery across objects.
std::vector<std::string> g_events;

// Writes "<listener> > <other object>" for enters and "<listener> < <other object>" for exits.
class ContactLog : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider& other) override { g_events.push_back(Name() + ">" + other.Name()); }
    void OnTriggerExit(Engine::Collider& other) override { g_events.push_back(Name() + "<" + other.Name()); }
};

// The position is a world position even when there is a parent, so a child placed at {5, 0, 0}
// under the ball lies on the ball. The log is added before any collider, ready for the first
// contact.
SceneObject* Object(const std::string& name, glm::vec3 position, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name, parent ? parent->GetTransform() : nullptr);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<ContactLog>();
    return object;
}

SphereCollider* Sphere(SceneObject* object, float radius, bool trigger) {
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetTrigger(trigger);
    return sphere;
}

// A static trigger zone at the origin and a moving ball with a rigid body.
struct Stage {
    // Members are initialised in the order they are declared, and that order matters: the zone's
    // collider joins before the ball's, and the expected lists name the zone first. The rigid body
    // also exists before the ball's collider. The two touch while their centres are less than 1 +
    // 0.5 = 1.5 apart, so the ball starts well clear at 5.
    SceneObject* Zone = Object("zone", {0, 0, 0});
    SphereCollider* ZoneCollider = Sphere(Zone, 1.0f, true);
    SceneObject* Ball = Object("ball", {5, 0, 0});
    Rigidbody* Body = Ball->AddComponent<Rigidbody>();
    SphereCollider* BallCollider = Sphere(Ball, 0.5f, false);

    void Step() { Physics::Simulate(0.02f); }
    // Moves the ball through its transform, not its velocity, so it arrives without passing
    // through the places between.
    void MoveBall(float x) { Ball->GetTransform()->SetPosition({x, 0, 0}); }
};

struct TriggerRule {
    std::string Name;
    std::function<void(Stage&)> Script;
    std::vector<std::string> Expected;
};

// Lets GoogleTest print a case by its name when it fails.
std::ostream& operator<<(std::ostream& out, const TriggerRule& rule) {
    return out << rule.Name;
}

class TriggerRulesTest : public ::testing::TestWithParam<TriggerRule> {
protected:
    void SetUp() override { g_events.clear(); }
    void TearDown() override { Engine::EngineLoop::Reset(); }
};

TEST_P(TriggerRulesTest, Events) {
    Stage stage;
    // This step lets the stage settle with the ball outside the zone. It sends no events, so the
    // expected list holds only what the script causes.
    stage.Step();
    GetParam().Script(stage);
    EXPECT_EQ(g_events, GetParam().Expected);
}

// Each script runs on a new stage, and its events must match the list exactly. When a contact
// begins or ends, both sides are told, one after the other.
const TriggerRule RULES[] = {
    {"MovingInEntersBothSides",
     [](Stage& s) {
         s.MoveBall(0.5f);
         s.Step();
         // A second step with the ball still inside must not send the enter again.
         s.Step();
     },
     {"zone>ball", "ball>zone"}},
    {"MovingOutExitsBothSides",
     [](Stage& s) {
         s.MoveBall(0.5f);
         s.Step();
         s.MoveBall(4.0f);
         s.Step();
     },
     {"zone>ball", "ball>zone", "zone<ball", "ball<zone"}},
    {"ContactsStillFoundInAWideWorld",
     [](Stage& s) {
         // Stretches the extent of the world by thousands of units, which must not lose the
         // contact near the origin.
         Sphere(Object("far", {5000, 0, -3000}), 0.5f, false);
         s.MoveBall(0.5f);
         s.Step();
     },
     {"zone>ball", "ball>zone"}},
    {"VelocityCarriesBodyInAndThrough",
     [](Stage& s) {
         s.Body->SetVelocity({-50, 0, 0});  // 1 unit per step: inside after 3-4 steps, out after 7
         // Twelve steps take the ball from 5 to -7. The zone is a trigger, so it does not hold the
         // ball back.
         for (int i = 0; i < 12; ++i) {
             s.Step();
         }
     },
     {"zone>ball", "ball>zone", "zone<ball", "ball<zone"}},
    {"ColliderEnabledInsideGetsEnter",
     [](Stage& s) {
         // The ball moves in while its collider is out of the world, so this first step reports
         // nothing. Enabling it there counts as an entry although nothing moves.
         s.BallCollider->SetEnabled(false);
         s.MoveBall(0.0f);
         s.Step();
         s.BallCollider->SetEnabled(true);
         s.Step();
     },
     {"zone>ball", "ball>zone"}},
    {"ObjectActivatedInsideGetsEnter",
     [](Stage& s) {
         // As above, but the whole object is switched off, and the move happens while it is
         // inactive.
         s.Ball->SetActive(false);
         s.MoveBall(0.0f);
         s.Step();
         s.Ball->SetActive(true);
         s.Step();
     },
     {"zone>ball", "ball>zone"}},
    {"DisablingSendsNoExitAndReenablingEntersAgain",
     [](Stage& s) {
         s.MoveBall(0.0f);
         s.Step();
         // Disabling drops the contact silently. Because it is forgotten, not just paused,
         // enabling the collider again in the same place brings a second pair of enters.
         s.BallCollider->SetEnabled(false);
         s.Step();
         s.Step();
         s.BallCollider->SetEnabled(true);
         s.Step();
     },
     {"zone>ball", "ball>zone", "zone>ball", "ball>zone"}},
    {"DisablingTheTriggerSendsNoExit",
     [](Stage& s) {
         s.MoveBall(0.0f);
         s.Step();
         s.ZoneCollider->SetEnabled(false);
         // Moving the ball away afterwards must not bring a late exit for the contact dropped with
         // the zone's collider.
         s.MoveBall(5.0f);
         s.Step();
     },
     {"zone>ball", "ball>zone"}},
    {"DeactivatingSendsNoExit",
     [](Stage& s) {
         s.MoveBall(0.0f);
         s.Step();
         s.Ball->SetActive(false);
         s.Step();
     },
     {"zone>ball", "ball>zone"}},
    {"DestroyingInsideSendsNoExit",
     [](Stage& s) {
         s.MoveBall(0.0f);
         s.Step();
         // The ball is gone at once, so the next step must not try to tell it, or the zone, about
         // an exit.
         Scene::DestroyImmediate(s.Ball);
         s.Step();
     },
     {"zone>ball", "ball>zone"}},
    {"TriggerAgainstTriggerReports",
     [](Stage& s) {
         s.BallCollider->SetTrigger(true);
         // A distance of 1.2 is within the 1.5 at which the two spheres touch.
         s.MoveBall(1.2f);
         s.Step();
     },
     {"zone>ball", "ball>zone"}},
    {"StaticTriggerAgainstStaticColliderReports",
     [](Stage& s) {
         // The post is about 0.71 from the centre, inside the zone. Neither object has a rigid
         // body, and the contact is still reported.
         SceneObject* post = Object("post", {0.5f, 0, 0.5f});
         Sphere(post, 0.2f, false);
         s.Step();
     },
     {"zone>post", "post>zone"}},
    {"StillPairsKeepTheirContactWithoutRepeats",
     [](Stage& s) {
         Sphere(Object("post", {0.5f, 0, 0.5f}), 0.2f, false);
         // Nothing moves in these steps, so the contact must be carried over, neither sent again
         // nor ended.
         for (int i = 0; i < 3; ++i) {
             s.Step();
         }
     },
     {"zone>post", "post>zone"}},
    {"MovingAStaticColliderOutExits",
     [](Stage& s) {
         SceneObject* post = Object("post", {0.5f, 0, 0.5f});
         Sphere(post, 0.2f, false);
         s.Step();
         // The new place is about 4.24 from the centre, beyond the 1 + 0.2 at which the two touch.
         post->GetTransform()->SetPosition({3, 0, 3});
         s.Step();
     },
     {"zone>post", "post>zone", "zone<post", "post<zone"}},
    {"AStillColliderMovedToAnIgnoredLayerExits",
     [](Stage& s) {
         s.Zone->SetLayer(14);
         Physics::IgnoreLayerCollision(6, 14);
         s.MoveBall(0.0f);
         s.Step();
         // Only the layer changes here. The ball stands still, yet the contact must be checked
         // again and ended.
         s.Ball->SetLayer(6);
         s.Step();
     },
     {"zone>ball", "ball>zone", "zone<ball", "ball<zone"}},
    // Grids of colliders that stand still are kept between steps: the cases below change what one holds.
    {"AStillColliderMovedWithinItsGridIsFoundWhereItWent",
     [](Stage& s) {
         // The posts are solid, and two solids report nothing, so the ball has to be a trigger to
         // hear them.
         s.BallCollider->SetTrigger(true);
         SceneObject* west = Object("west", {-20, 0, 0});
         SceneObject* east = Object("east", {20, 0, 0});
         for (SceneObject* post : {west, east}) {
             Sphere(post, 0.2f, false);
             post->SetLayer(5);
         }
         s.Step();
         // Two steps without movement, so that layer 5 has a chance to be kept as it stands before
         // one of its posts moves.
         s.Step();
         west->GetTransform()->SetPosition({5, 0, 5});
         s.Ball->GetTransform()->SetPosition({5, 0, 5});
         s.Step();
         // Nothing on layer 5 moves now: the ball walks over to the east post.
         s.Ball->GetTransform()->SetPosition({20, 0, 0});
         // The exit from the west post comes before the enter of the east one, though both happen
         // in this step.
         s.Step();
     },
     {"ball>west", "west>ball", "ball<west", "west<ball", "ball>east", "east>ball"}},
    {"AStillColliderDestroyedLeavesItsGrid",
     [](Stage& s) {
         s.BallCollider->SetTrigger(true);
         SceneObject* west = Object("west", {-3, 0, 3});
         SceneObject* east = Object("east", {3, 0, 3});
         for (SceneObject* post : {west, east}) {
             Sphere(post, 0.2f, false);
             post->SetLayer(5);
         }
         s.Step();
         s.Step();
         Scene::DestroyImmediate(west);
         s.Step();
         // The ball now stands where the destroyed post was. Any event here would mean the post
         // was still being found.
         s.Ball->GetTransform()->SetPosition({-3, 0, 3});
         s.Step();
         // The surviving post on the same layer must still be found after its neighbour went.
         s.Ball->GetTransform()->SetPosition({3, 0, 3});
         s.Step();
     },
     {"ball>east", "east>ball"}},
    {"AStillColliderMovedToAnotherLayerLeavesItsOldGrid",
     [](Stage& s) {
         SceneObject* post = Object("post", {0.5f, 0, 0.5f});
         Sphere(post, 0.2f, false);
         post->SetLayer(5);
         s.Step();
         post->SetLayer(7);
         // Both layers meet the zone's, so changing the layer alone keeps the contact and sends
         // nothing.
         s.Step();
         // Only layer 7 stops meeting the zone's: the post must no longer be found on layer 5.
         Physics::IgnoreLayerCollision(0, 7);
         s.Step();
     },
     {"zone>post", "post>zone", "zone<post", "post<zone"}},
    {"SolidAgainstSolidReportsNothing",
     [](Stage& s) {
         s.ZoneCollider->SetTrigger(false);
         // The spheres overlap at 1.2, so the empty list comes from both being solid and not from
         // distance.
         s.MoveBall(1.2f);
         s.Step();
     },
     {}},
    {"IgnoredLayersNeverMeet",
     [](Stage& s) {
         s.Ball->SetLayer(6);
         s.Zone->SetLayer(14);
         // The pair is ignored before the ball arrives, so no enter is sent, and there is no
         // contact that could end with an exit.
         Physics::IgnoreLayerCollision(6, 14);
         s.MoveBall(0.0f);
         s.Step();
     },
     {}},
    {"LayersPastThirtyOneMeetEveryLayer",
     [](Stage& s) {
         // Layers 40 and 50 lie beyond the 32 that a 32-bit mask can hold. Both must still meet
         // each other and the ordinary layer 3.
         s.Zone->SetLayer(40);
         s.Ball->SetLayer(3);
         SceneObject* post = Object("post", {0, 0, 0.5f});
         Sphere(post, 0.2f, false);
         post->SetLayer(50);
         s.Step();
         // The zone stays: it looks only at what moved, here on layer 3.
         s.MoveBall(0.5f);
         s.Step();
     },
     {"zone>post", "post>zone", "zone>ball", "ball>zone"}},
    {"ContactsEndingAndBeginningInOneStepLeaveTheOthersKept",
     [](Stage& s) {
         std::vector<SceneObject*> posts;
         for (const glm::vec3& at : {glm::vec3(0.5f, 0, 0), glm::vec3(0, 0, 0.5f), glm::vec3(-0.5f, 0, 0)}) {
             posts.push_back(Object("post" + std::to_string(posts.size() + 1), at));
             Sphere(posts.back(), 0.1f, false);
         }
         s.Step();
         // The middle contact of three ends as a new one begins.
         posts[1]->GetTransform()->SetPosition({0, 0, 4});
         // The ball, 0.6 from the centre, enters as the second post leaves. Exits are sent before
         // enters, so the post's exit comes first in the list.
         s.Ball->GetTransform()->SetPosition({0, 0, -0.6f});
         s.Step();
         // Nothing changes in this step: the contacts with the first and third posts and the ball
         // must be kept in silence.
         s.Step();
         posts[0]->GetTransform()->SetPosition({4, 0, 0});
         posts[2]->GetTransform()->SetPosition({-4, 0, 0});
         // The two remaining posts leave together, and their exits follow the order in which they
         // joined.
         s.Step();
         s.MoveBall(5.0f);
         s.Step();
     },
     {"zone>post1", "post1>zone", "zone>post2", "post2>zone", "zone>post3", "post3>zone", "zone<post2",
      "post2<zone", "zone>ball", "ball>zone", "zone<post1", "post1<zone", "zone<post3", "post3<zone",
      "zone<ball", "ball<zone"}},
    {"LayerMatrixChangeEndsContactWithExit",
     [](Stage& s) {
         s.Ball->SetLayer(6);
         s.MoveBall(0.0f);
         s.Step();
         // Nothing moves, but the matrix now forbids the pair, so the next step has to end a
         // contact between two still colliders.
         Physics::IgnoreLayerCollision(6, 0);
         s.Step();
     },
     {"zone>ball", "ball>zone", "zone<ball", "ball<zone"}},
    {"GrowingTheTriggerEnters",
     [](Stage& s) {
         s.MoveBall(2.0f);
         s.Step();
         // At 2.0 the ball is outside the original reach of 1.5. The larger radius raises that to
         // 3.5, so the zone itself brings about the enter.
         s.ZoneCollider->SetRadius(3.0f);
         s.Step();
     },
     {"zone>ball", "ball>zone"}},
    {"ChildColliderIsHeardByItsObjectAndTheRigidBodyObject",
     [](Stage& s) {
         SceneObject* sensor = Object("sensor", {5, 0, 0}, s.Ball);
         Sphere(sensor, 0.5f, true);
         // With the ball's own collider off, only the sensor can touch the post: their centres are
         // 0.9 apart and the radii add up to 1.0. The ball still hears the post through its rigid
         // body, while the post hears just one event, naming the sensor.
         s.BallCollider->SetEnabled(false);
         SceneObject* post = Object("post", {5.9f, 0, 0});
         Sphere(post, 0.5f, false);
         s.Step();
     },
     {"sensor>post", "ball>post", "post>sensor"}},
    {"ChildMovedOnItsBodyWhileTheBodyMovesIsPlacedAnew",
     [](Stage& s) {
         SceneObject* sensor = Object("sensor", {5, 0, 0}, s.Ball);
         Sphere(sensor, 0.3f, true);
         SceneObject* post = Object("post", {5, 0, 3});
         Sphere(post, 0.3f, false);
         s.Step();
         // In one step the sensor moves on the ball and the ball moves: the sensor ends on the post.
         sensor->GetTransform()->SetLocalPosition({-1, 0, 3});
         // The sensor ends at (6 - 1, 0, 0 + 3) = (5, 0, 3), exactly on the post. Using only one
         // of the two moves would leave it at least 1 unit away, more than the 0.6 the radii
         // cover.
         s.MoveBall(6.0f);
         s.Step();
     },
     {"sensor>post", "ball>post", "post>sensor"}},
    {"ChildOfAStaticParentIsHeardOnlyByItself",
     [](Stage& s) {
         SceneObject* pad = Object("pad", {5, 0, 0}, s.Zone);
         // The pad lies on the ball but belongs to the zone, which has no rigid body. The zone
         // therefore hears nothing of its child's contact.
         Sphere(pad, 0.5f, true);
         s.Step();
     },
     {"ball>pad", "pad>ball"}},
    {"CollidersOnOneRigidBodyNeverMeet",
     [](Stage& s) {
         SceneObject* sensor = Object("sensor", {5, 0, 0}, s.Ball);
         // The sensor encloses the ball's own collider, but both are attached to one rigid body.
         // Its edge at x = 3 also stays clear of the zone.
         Sphere(sensor, 2.0f, true);
         s.Step();
     },
     {}},
    {"SwitchingTriggerFlagStartsContactsAfresh",
     [](Stage& s) {
         s.MoveBall(0.0f);
         s.Step();
         // The ball does not move, yet changing the flag drops the old contact without an exit and
         // the next step enters anew.
         s.BallCollider->SetTrigger(true);
         s.Step();
     },
     {"zone>ball", "ball>zone", "zone>ball", "ball>zone"}},
    {"DisabledBehavioursHearContacts",
     [](Stage& s) {
         // Disabling the behaviour does not stop trigger events from reaching it; only the
         // collider's state matters here.
         s.Zone->GetComponent<ContactLog>()->SetEnabled(false);
         s.MoveBall(0.0f);
         s.Step();
     },
     {"zone>ball", "ball>zone"}},
};

// The case names become parts of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Physics, TriggerRulesTest, ::testing::ValuesIn(RULES),
                         [](const auto& info) { return info.param.Name; });

// A handler that ends the other side drops the events still due for that pair.
class Destroyer : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider& other) override {
        g_events.push_back(Name() + ">" + other.Name());
        // This runs while the contact is being delivered, before the other side has had its turn.
        Scene::DestroyImmediate(other.Owner());
    }
};

TEST(TriggerDeliveryTest, HandlerDestroyingTheOtherSideStopsItsDelivery) {
    g_events.clear();
    SceneObject* zone = SceneObject::Create("zone");
    // The zone is not made with Object, since that would give it a log of its own and a second
    // line in the list.
    zone->AddComponent<Destroyer>();
    Sphere(zone, 1.0f, true);
    SceneObject* ball = Object("ball", {0, 0, 0});
    ball->AddComponent<Rigidbody>();
    Sphere(ball, 0.5f, false);
    Physics::Simulate(0.02f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"zone>ball"}));
    // A further step shows that neither an exit nor the ball's missed enter is delivered late.
    Physics::Simulate(0.02f);
    EXPECT_EQ(g_events.size(), 1u);
    Engine::EngineLoop::Reset();
}

}  // namespace

namespace {

// A ball next to a 2 x 4 trigger box turned by 30 degrees: whether they touch is decided by the box's edges
// and corners, not by the boxes around them.
struct BoxTouch {
    std::string Name;
    // Given in the box's frame, so the distances to its edges can be read off directly whatever
    // the turn.
    glm::vec2 BallOnBox;  // the ball's centre in the box's own frame (x across, z along)
    float Radius;
    bool Touches;
};

std::ostream& operator<<(std::ostream& out, const BoxTouch& touch) {
    return out << touch.Name;
}

class BoxTriggerTouchTest : public ::testing::TestWithParam<BoxTouch> {
protected:
    void SetUp() override { g_events.clear(); }
    void TearDown() override { Engine::EngineLoop::Reset(); }
};

TEST_P(BoxTriggerTouchTest, EnterOnlyWhenTheBallReachesTheBox) {
    const BoxTouch& touch = GetParam();
    SceneObject* pad = Object("pad", {3, 0, -2});
    pad->GetTransform()->SetEulerAngles({0, 30, 0});
    auto* box = pad->AddComponent<Engine::BoxCollider>();
    box->SetSize({2, 1, 4});
    box->SetTrigger(true);
    // Turns the point from the box's frame into the world, so the ball goes round with the pad and
    // the gap between them is the one in the table.
    const glm::vec3 at = pad->GetTransform()->TransformPoint({touch.BallOnBox.x, 0, touch.BallOnBox.y});
    SceneObject* ball = Object("ball", at);
    ball->AddComponent<Rigidbody>();
    Sphere(ball, touch.Radius, false);
    Physics::Simulate(0.02f);
    const std::vector<std::string> entered{"pad>ball", "ball>pad"};
    EXPECT_EQ(g_events, touch.Touches ? entered : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BoxTriggerTouchTest,
    ::testing::Values(BoxTouch{"Inside", {0.2f, 0.5f}, 0.1f, true},
                      BoxTouch{"OverTheLongEdge", {1.4f, 0.0f}, 0.5f, true},
                      BoxTouch{"ShortOfTheLongEdge", {1.6f, 0.0f}, 0.5f, false},
                      BoxTouch{"OverTheShortEdge", {0.0f, -2.3f}, 0.4f, true},
                      BoxTouch{"ShortOfTheShortEdge", {0.0f, 2.5f}, 0.4f, false},
                      // Within the corner's square but farther than the radius from the corner itself.
                      BoxTouch{"OffTheCorner", {1.4f, 2.4f}, 0.5f, false},
                      BoxTouch{"OnTheCorner", {1.3f, 2.3f}, 0.5f, true},
                      BoxTouch{"BigBallAroundTheBox", {0.0f, 0.0f}, 6.0f, true}),
    [](const auto& info) { return info.param.Name; });

// A handler that changes the behaviours of its own object while a contact is being delivered to it.
class Rearranger : public Engine::Behaviour {
public:
    // Called with the object that owns this behaviour and the collider it met. It must be set
    // before the first enter.
    std::function<void(SceneObject&, Engine::Collider&)> Change;
    void OnTriggerEnter(Engine::Collider& other) override {
        // The "!" tells this behaviour's lines from those of the log on the same object. Exits are
        // not handled here, so they show only through the log.
        g_events.push_back(Name() + "!" + other.Name());
        // Held here: the change may destroy this behaviour.
        const auto change = Change;
        change(*Owner(), other);
    }
};

struct DeliveryChange {
    std::string Name;
    std::function<void(SceneObject&, Engine::Collider&)> Change;
    std::vector<std::string> Expected;  // after the ball enters and leaves the zone
};

std::ostream& operator<<(std::ostream& out, const DeliveryChange& change) {
    return out << change.Name;
}

class TriggerDeliveryChangeTest : public ::testing::TestWithParam<DeliveryChange> {
protected:
    void SetUp() override { g_events.clear(); }
    void TearDown() override { Engine::EngineLoop::Reset(); }
};

// The zone's behaviours, in order: the rearranger, then a contact log. The behaviours that hear a contact
// are the live ones the object had when its delivery began.
TEST_P(TriggerDeliveryChangeTest, ListenersAreTakenBeforeTheFirstHears) {
    // Made without Object, because that would add the log first. The rearranger must hear the
    // contact before the log for its change to affect the rest of the delivery.
    SceneObject* zone = SceneObject::Create("zone");
    zone->AddComponent<Rearranger>()->Change = GetParam().Change;
    zone->AddComponent<ContactLog>();
    Sphere(zone, 1.0f, true);
    SceneObject* ball = Object("ball", {5, 0, 0});
    ball->AddComponent<Rigidbody>();
    Sphere(ball, 0.5f, false);
    // The ball starts outside, enters and leaves, one step for each, so a case shows both what the
    // change does to the current enter and what remains for the exit.
    Physics::Simulate(0.02f);
    ball->GetTransform()->SetPosition({0, 0, 0});
    Physics::Simulate(0.02f);
    ball->GetTransform()->SetPosition({5, 0, 0});
    Physics::Simulate(0.02f);
    EXPECT_EQ(g_events, GetParam().Expected);
}

// An added log misses the enter under way but hears the exit, hence two exit lines from the zone.
// A destroyed log hears neither, while the ball still hears both. Disabling either collider ends
// the contact itself: the zone's log and the ball are skipped, and no exit follows.
const DeliveryChange DELIVERY_CHANGES[] = {
    {"NothingChanged",
     [](SceneObject&, Engine::Collider&) {},
     {"zone!ball", "zone>ball", "ball>zone", "zone<ball", "ball<zone"}},
    {"ALaterBehaviourDestroyedDoesNotHear",
     [](SceneObject& zone, Engine::Collider&) { Scene::DestroyImmediate(zone.GetComponent<ContactLog>()); },
     {"zone!ball", "ball>zone", "ball<zone"}},
    {"ABehaviourAddedHearsFromTheNextContactOn",
     [](SceneObject& zone, Engine::Collider&) { zone.AddComponent<ContactLog>(); },
     {"zone!ball", "zone>ball", "ball>zone", "zone<ball", "zone<ball", "ball<zone"}},
    {"TheHandlerDestroyingItselfLeavesTheOthersHearing",
     [](SceneObject& zone, Engine::Collider&) { Scene::DestroyImmediate(zone.GetComponent<Rearranger>()); },
     {"zone!ball", "zone>ball", "ball>zone", "zone<ball", "ball<zone"}},
    {"DisablingItsOwnColliderSilencesTheRest",
     [](SceneObject& zone, Engine::Collider&) { zone.GetComponent<SphereCollider>()->SetEnabled(false); },
     {"zone!ball"}},
    {"DisablingTheOtherColliderSilencesTheRest",
     [](SceneObject&, Engine::Collider& other) { other.SetEnabled(false); },
     {"zone!ball"}},
    // Back in the world at once, the zone's collider starts afresh: its later behaviours still hear this
    // contact, the ball no longer does, and no exit follows.
    {"ItsOwnColliderDisabledAndEnabledAgain",
     [](SceneObject& zone, Engine::Collider&) {
         auto* sphere = zone.GetComponent<SphereCollider>();
         // Leaving the world ends the contact under way, and coming back does not restore it. That
         // is why the ball's side stays silent.
         sphere->SetEnabled(false);
         sphere->SetEnabled(true);
     },
     {"zone!ball", "zone>ball"}},
    {"AStepRunFromAHandlerDeliversItsOwnContacts",
     [](SceneObject&, Engine::Collider& other) {
         // The zone also hears the new post through this same handler. Without the check on the
         // name, each post would create another one and start another step inside it.
         if (other.Name() == "ball") {
             // At 0.9 the post is inside the zone's radius of 1 and clear of the ball's 0.5, so it
             // brings exactly one new contact.
             SceneObject* post = Object("post", {0, 0, 0.9f});
             Sphere(post, 0.05f, false);
             // The inner step delivers the post's contact in full before it returns. Only then
             // does the outer delivery go on with the zone's log and the ball, which must not be
             // lost or sent twice.
             Physics::Simulate(0.02f);
         }
     },
     {"zone!ball", "zone!post", "zone>post", "post>zone", "zone>ball", "ball>zone", "zone<ball",
      "ball<zone"}},
};

INSTANTIATE_TEST_SUITE_P(Physics, TriggerDeliveryChangeTest, ::testing::ValuesIn(DELIVERY_CHANGES),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
