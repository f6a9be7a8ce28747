/*
 * Exercises the life of scene objects and their components: when the callbacks run, when
 * destruction takes effect and how components are found. Recording behaviours append to one shared
 * list, which the fixture clears before each test, and the tests compare that list with the exact
 * sequence expected. Frames are stepped by hand with EngineLoop::Frame, so a test decides which
 * callbacks have had a chance to run. The fixture resets the engine after each test, so objects do
 * not carry over into the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {

using Engine::Behaviour;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneObject;

// Shared by the recording behaviours below, so it also shows the order of calls between different
// components.
std::vector<std::string> g_calls;

class Recorder : public Behaviour {
public:
    std::string Label = "r";

protected:
    void Awake() override { g_calls.push_back(Label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(Label + ".OnEnable"); }
    void OnDisable() override { g_calls.push_back(Label + ".OnDisable"); }
    void Start() override { g_calls.push_back(Label + ".Start"); }
    void Update() override { g_calls.push_back(Label + ".Update"); }
    void OnDestroy() override { g_calls.push_back(Label + ".OnDestroy"); }
};

class SelfDestroyer : public Behaviour {
protected:
    void Update() override {
        Scene::DestroyImmediate(Owner());
        // The memory stays valid until the end of the frame.
        touched = IsDestroyed();
    }

public:
    bool touched = false;
};

class SceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    void TearDown() override { Engine::EngineLoop::Reset(); }
};

// The first frame gives Start and Update. The second adds nothing because the object is inactive.
// Activating it again repeats OnEnable but not Awake, and destroying it while active disables it
// first.
TEST_F(SceneObjectTest, LifecycleOrderAcrossFrames) {
    SceneObject* object = SceneObject::Create("A");
    object->AddComponent<Recorder>();
    Engine::EngineLoop::Frame(0.016f);
    object->SetActive(false);
    Engine::EngineLoop::Frame(0.016f);
    object->SetActive(true);
    Scene::DestroyImmediate(object);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                 "r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneObjectTest, InactiveObjectDoesNotWakeUntilActivated) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    // The child is active itself, but its parent is not, so Awake is put off until the parent is
    // activated. Start is missing from the expected calls because no frame runs afterwards.
    SceneObject* child = SceneObject::Create("Child", parent->GetTransform());
    child->AddComponent<Recorder>();
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneObjectTest, RefReadsNullAfterDestroy) {
    SceneObject* object = SceneObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    Ref<SceneObject> objectRef(object);
    Ref<Recorder> componentRef(recorder);
    EXPECT_TRUE(objectRef);
    Scene::Destroy(object);
    EXPECT_TRUE(objectRef) << "Destroy without delay takes effect at the end of the frame";
    Engine::EngineLoop::Frame(0.016f);
    EXPECT_FALSE(objectRef);
    // Destroying the object takes its components along, so a reference to one of them reads null
    // too.
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(objectRef, nullptr);
}

TEST_F(SceneObjectTest, DelayedDestroyFollowsScaledTime) {
    SceneObject* object = SceneObject::Create("A");
    Ref<SceneObject> ref(object);
    // After one frame 0.03 has passed, less than 0.05, so the object lives. After the second 0.06
    // has passed and it is gone.
    Scene::Destroy(object, 0.05f);
    Engine::EngineLoop::Frame(0.03f);
    EXPECT_TRUE(ref);
    Engine::EngineLoop::Frame(0.03f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneObjectTest, ObjectMayDestroyItselfDuringUpdate) {
    SceneObject* object = SceneObject::Create("A");
    auto* destroyer = object->AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(destroyer);
    Engine::EngineLoop::Frame(0.016f);
    // The second frame shows that the loop still runs properly once the destroyed behaviour has
    // left it.
    Engine::EngineLoop::Frame(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Scene::Active().Roots().empty());
}

// A behaviour with no per-frame work of its own: after its first frame and physics step it costs the frame
// loops nothing, and it still hears of being disabled and destroyed.
class Idle : public Behaviour {
protected:
    void OnDisable() override { g_calls.push_back("idle.OnDisable"); }
    void OnDestroy() override { g_calls.push_back("idle.OnDestroy"); }
};

class LateOnly : public Behaviour {
public:
    int LateUpdates = 0;

protected:
    void LateUpdate() override { ++LateUpdates; }
};

TEST_F(SceneObjectTest, BehavioursWithoutPerFrameWorkLeaveTheFrameLoops) {
    SceneObject* object = SceneObject::Create("A");
    object->AddComponent<Recorder>();
    auto* idle = object->AddComponent<Idle>();
    auto* late = object->AddComponent<LateOnly>();
    // 20 ms frames at 50 physics steps a second: every frame runs a fixed step too.
    Engine::EngineLoop::Frame(0.02f);
    Engine::EngineLoop::Frame(0.02f);
    // Recorder and LateOnly remain. Idle overrides none of the per-frame methods, so it has
    // dropped out of the count.
    EXPECT_EQ(Scene::Active().BehaviourCount(), 2u);
    EXPECT_EQ(late->LateUpdates, 2);

    idle->SetEnabled(false);
    idle->SetEnabled(true);
    Engine::EngineLoop::Frame(0.02f);
    EXPECT_EQ(Scene::Active().BehaviourCount(), 2u) << "enabled again, it does not come back";
    EXPECT_EQ(late->LateUpdates, 3);
    // Drops what was recorded so far, so that only the calls made by the destruction are compared.
    g_calls.clear();
    Scene::DestroyImmediate(object);
    // Components are torn down in the order they were added, each disabled and then destroyed
    // before the next one. LateOnly records nothing.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"r.OnDisable", "r.OnDestroy", "idle.OnDisable", "idle.OnDestroy"}));
}

struct Base : Engine::Component {};
struct Derived : Base {};
// Not a Component itself, so a lookup by this type has to find it as the other base of Marked.
struct IMarker {
    virtual ~IMarker() = default;
};
struct Marked : Engine::Component, IMarker {};

TEST_F(SceneObjectTest, ComponentLookupByDerivedExactAndInterface) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* first = SceneObject::Create("First", root->GetTransform());
    SceneObject* second = SceneObject::Create("Second", root->GetTransform());
    auto* derived = first->AddComponent<Derived>();
    auto* marked = second->AddComponent<Marked>();
    second->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Base>(), derived);
    // The exact lookup refuses a derived type, although Derived is a Base.
    EXPECT_EQ(first->GetComponentExact<Base>(), nullptr);
    EXPECT_EQ(first->GetComponentExact<Derived>(), derived);
    EXPECT_EQ(root->GetComponentInChildren<IMarker>(), nullptr) << "inactive children are skipped";
    EXPECT_EQ(root->GetComponentInChildren<IMarker>(true), marked);
    // The root's own transform counts along with those of its two children, the inactive one
    // included.
    EXPECT_EQ(root->GetComponentsInChildren<Engine::Transform>(true).size(), 3u);
    // The search upwards begins at the component's own object, so it finds the transform of First
    // and not that of Root.
    EXPECT_EQ(derived->GetComponentInParent<Engine::Transform>(), first->GetTransform());
}

}  // namespace
