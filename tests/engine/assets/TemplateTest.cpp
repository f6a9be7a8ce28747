/*
 * Checks that JSON templates become trees of scene objects, that references written as paths find
 * their targets, and that trees can be copied or kept as assets outside the scene. Template text
 * is either parsed from strings in the code or loaded by name from tests/data/templates, and a
 * probe component records what it saw when it woke. Failures are tables of parameters: each row is
 * built, its error is gathered from the exception or the log, and a fragment of the message is
 * looked for. The active scene and the resource root are shared state, so the fixture's teardown
 * resets the engine loop and restores the root after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace TemplateTestTypes {

// Records what its fields and references looked like when it woke.
class TplProbe : public Engine::Behaviour {
public:
    // The default differs from the 7 in UNIT, so a value that was not read from the JSON is
    // noticed.
    int Value = 1;
    std::string Label;
    glm::vec3 Offset{0.0f};
    // Written in a template as an object path from the template's root, such as "Body/Head". The
    // empty path is the root itself.
    Engine::Ref<Engine::SceneObject> Target;
    // Written as an object path, a colon and a type name: "Body/Head:TplProbe" is the TplProbe on
    // Head, and ":TplProbe" is the one on the template's root.
    Engine::Ref<TplProbe> Peer;
    // A null in the JSON list gives an empty reference that still takes its place, so three
    // entries stay three.
    std::vector<Engine::Ref<Engine::Transform>> Points;

    // This flag and the next are left out of Fields(): they are results written by Awake, not data
    // that a template provides.
    bool Woke = false;
    bool TargetSetAtAwake = false;

    // The names listed here are the keys that the templates below use under "fields", so renaming
    // a member also means changing the JSON.
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(TplProbe, Value),  FRONTIER_FIELD(TplProbe, Label),
                          FRONTIER_FIELD(TplProbe, Offset), FRONTIER_FIELD(TplProbe, Target),
                          FRONTIER_FIELD(TplProbe, Peer),   FRONTIER_FIELD(TplProbe, Points)};
    }

protected:
    void Awake() override {
        Woke = true;
        // Has to be noted at this moment. Once the build is over Target is set either way, and a
        // look at it then could not tell whether it was resolved before or after Awake.
        TargetSetAtAwake = static_cast<bool>(Target);
    }
};

// Has no fields of its own. It serves as the component that a reference fails to find, or finds
// although the field wants another type.
class TplOther : public Engine::Component {};
// Two types with one short name: only their full names tell them apart.
namespace A {
// Registered along with B::TplTwin, so the short name "TplTwin" fits two types and a template
// using it is refused as ambiguous.
class TplTwin : public Engine::Component {};
}  // namespace A
namespace B {
class TplTwin : public Engine::Component {};
}  // namespace B

// Not among the registrations below, which is why Templates::Copy reports an error for it instead
// of recreating it.
class TplUnregistered : public Engine::Component {};

}  // namespace TemplateTestTypes

// Registration lets templates name a type, by its full name or by its short name where that is
// unique. UNIT uses both forms for TplProbe.
FRONTIER_REGISTER_COMPONENT(TemplateTestTypes::TplProbe)
FRONTIER_REGISTER_COMPONENT(TemplateTestTypes::TplOther)
FRONTIER_REGISTER_COMPONENT(TemplateTestTypes::A::TplTwin)
FRONTIER_REGISTER_COMPONENT(TemplateTestTypes::B::TplTwin)

namespace {

using Engine::Json;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Template;
using Engine::Templates;
using TemplateTestTypes::TplOther;
using TemplateTestTypes::TplProbe;

// A unit with a body, a head and two marker points, referring to each other by path.
constexpr const char* UNIT = R"({
  "name": "Unit", "layer": 6, "tag": "Player",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [
    {"type": "TemplateTestTypes::TplProbe",
     "fields": {"Value": 7, "Label": "root", "Offset": [0.5, 0, -1], "Target": "Body/Head",
                "Peer": "Body/Head:TplProbe", "Points": ["Body/P1", "Body/P2", null]}}
  ],
  "children": [
    {"name": "Body", "children": [
      {"name": "Head", "components": [{"type": "TplProbe", "fields": {"Target": "", "Peer": ":TplProbe"}},
                                      {"type": "TemplateTestTypes::TplOther"}]},
      {"name": "P1", "active": false},
      {"name": "P2", "components": [{"type": "TplProbe", "enabled": false}]}
    ]}
  ]
})";

class TemplateTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test may change the resource root and leave it to
    // this method to put it back.
    void TearDown() override {
        Engine::EngineLoop::Reset();
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
    }

    // Parses anew on every call, so tests share no template object. No file is read: the second
    // argument only names the source, as "Test/Bad.json" does in ErrorOf.
    static std::shared_ptr<const Template> Unit() {
        return Template::Parse(Json::parse(UNIT), "Test/Unit.json");
    }
};

TEST_F(TemplateTest, BuildsObjectsWithPlacementComponentsAndChildren) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* unit = Unit()->Instantiate(parent->GetTransform());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Path(), "Parent/Unit");
    EXPECT_EQ(unit->Layer(), 6u);
    EXPECT_EQ(unit->Tag(), "Player");
    EXPECT_EQ(unit->GetTransform()->LocalPosition(), glm::vec3(1, 2, 3));
    // The angle gets a tolerance, while the position and scale are compared exactly because floats
    // hold their small whole numbers without rounding.
    EXPECT_NEAR(unit->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(unit->GetTransform()->LocalScale(), glm::vec3(2));

    auto* probe = unit->GetComponentExact<TplProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Value, 7);
    EXPECT_EQ(probe->Label, "root");
    EXPECT_EQ(probe->Offset, glm::vec3(0.5f, 0.0f, -1.0f));

    Engine::Transform* body = unit->GetTransform()->Find("Body");
    ASSERT_NE(body, nullptr);
    // Asserted rather than expected, since the lines below index children up to 2. The children
    // keep the order of the JSON: Head, P1, P2.
    ASSERT_EQ(body->ChildCount(), 3);
    EXPECT_EQ(body->GetChild(0)->Name(), "Head");
    EXPECT_EQ(body->GetChild(2)->Name(), "P2");
    EXPECT_FALSE(body->GetChild(1)->Owner()->ActiveSelf());
    EXPECT_NE(body->GetChild(0)->Owner()->GetComponent<TplOther>(), nullptr);
    // A disabled component is still found by GetComponent; only its own flag is off.
    EXPECT_FALSE(body->GetChild(2)->Owner()->GetComponent<TplProbe>()->Enabled());
    // Unit, Body, Head, P1 and P2 make five. Components are not counted, and neither is the parent
    // the template is placed under.
    EXPECT_EQ(Unit()->ObjectCount(), 5u);
}

// The references in UNIT run both ways: the root points down to Head, and Head points back up to
// the root. They can only be looked up once the objects and components at both ends exist, yet
// must be set before the first Awake.
TEST_F(TemplateTest, ReferencesResolveByPathBeforeAnythingWakes) {
    SceneObject* unit = Unit()->Instantiate(nullptr);
    ASSERT_NE(unit, nullptr);
    auto* probe = unit->GetComponent<TplProbe>();
    SceneObject* head = unit->GetTransform()->Find("Body/Head")->Owner();
    auto* headProbe = head->GetComponent<TplProbe>();

    EXPECT_EQ(probe->Target.Get(), head);
    EXPECT_EQ(probe->Peer.Get(), headProbe);
    ASSERT_EQ(probe->Points.size(), 3u);
    EXPECT_EQ(probe->Points[0].Get(), unit->GetTransform()->Find("Body/P1"));
    EXPECT_EQ(probe->Points[1].Get(), unit->GetTransform()->Find("Body/P2"));
    // The third entry was null in the JSON, so it is empty but present.
    EXPECT_FALSE(probe->Points[2]);
    EXPECT_EQ(headProbe->Target.Get(), unit) << "the empty path is the template's root";
    EXPECT_EQ(headProbe->Peer.Get(), probe);

    EXPECT_TRUE(probe->Woke);
    EXPECT_TRUE(probe->TargetSetAtAwake) << "references must be in place before the first Awake";
    EXPECT_TRUE(headProbe->TargetSetAtAwake);
}

// A bad template is reported with its file, the object's path and what is wrong.
struct BadTemplate {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores, as GoogleTest demands.
    const char* Name;
    const char* Text;
    // The text that follows "Test/Bad.json: " in the message, beginning with the path of the
    // faulty object.
    const char* Expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one from TemplateTest.
class TemplateErrorTest : public TemplateTest, public ::testing::WithParamInterface<BadTemplate> {};

// Runs a template text and returns its error, whichever way it is reported: as a DataError that is
// thrown, or as a null result with a logged message. The result is empty if the build succeeded,
// or if it failed without logging.
std::string ErrorOf(const char* text) {
    // Has to exist before the build starts, as the message is read from its entries afterwards.
    LogCapture capture;
    try {
        auto parsed = Template::Parse(Json::parse(text), "Test/Bad.json");
        if (parsed->Instantiate(nullptr) != nullptr) {
            // A template that unexpectedly builds gives an empty text, in which the caller's
            // search for a fragment then fails.
            return "";
        }
    } catch (const Engine::DataError& error) {
        return error.what();
    }
    return capture.Entries().empty() ? "" : capture.Entries().back().Message;
}

TEST_P(TemplateErrorTest, NamesFileAndObjectPath) {
    const std::string message = ErrorOf(GetParam().Text);
    // Looks for a fragment instead of the whole message, so a row may leave out what follows, as
    // the one for the ambiguous name does after "is ambiguous".
    EXPECT_NE(message.find(std::string("Test/Bad.json: ") + GetParam().Expected), std::string::npos)
        << message;
    EXPECT_TRUE(Engine::Scene::Active().Roots().empty()) << "a failed build leaves nothing behind";
}

// Object paths join the names from the root: the object C below R is "R/C". Field errors add the
// component's full type name even where the JSON has the short one. Layer 32 is the first value
// above the allowed 0 to 31. The last two rows differ in what exists: ":TplOther" finds nothing in
// the first, while in the second it finds a component that is not a Transform.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrorTest,
    ::testing::Values(
        BadTemplate{"UnknownKey", R"({"name": "R", "children": [{"name": "C", "activ": true}]})",
                    "R/C: unknown key \"activ\""},
        BadTemplate{"UnknownType", R"({"name": "R", "components": [{"type": "Nope"}]})",
                    "R: unknown component type \"Nope\""},
        BadTemplate{"AmbiguousShortName", R"({"name": "R", "components": [{"type": "TplTwin"}]})",
                    "R: component type \"TplTwin\" is ambiguous"},
        BadTemplate{"LayerOutOfRange", R"({"name": "R", "layer": 32})", "R: layer must be 0 to 31"},
        BadTemplate{"BadVector", R"({"name": "R", "transform": {"scale": [1, 2]}})",
                    "R transform: scale: expected an array of 3 numbers"},
        BadTemplate{"FieldOfWrongShape",
                    R"({"name": "R", "children": [{"name": "C", "components": [
                          {"type": "TplProbe", "fields": {"Value": "seven"}}]}]})",
                    "R/C: TemplateTestTypes::TplProbe: Value: expected an integer"},
        BadTemplate{
            "MissingReferencePath",
            R"({"name": "R", "components": [{"type": "TplProbe", "fields": {"Target": "Body/Nope"}}]})",
            "R: TemplateTestTypes::TplProbe: Target: no object at \"Body/Nope\""},
        BadTemplate{"MissingNamedComponent",
                    R"({"name": "R", "components": [{"type": "TplProbe", "fields": {"Peer": ":TplOther"}}]})",
                    "R: TemplateTestTypes::TplProbe: Peer: no TemplateTestTypes::TplOther on \"\""},
        BadTemplate{
            "ReferenceOfWrongType",
            R"({"name": "R", "components": [{"type": "TplOther"},
                          {"type": "TplProbe", "fields": {"Points": [":TplOther"]}}]})",
            "R: TemplateTestTypes::TplProbe: Points: reference \":TplOther\" is not a Engine::Transform"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TemplateTest, CopyRemapsInTreeReferencesAndKeepsOutsideOnes) {
    SceneObject* outside = SceneObject::Create("Outside");
    SceneObject* unit = Unit()->Instantiate(nullptr);
    auto* probe = unit->GetComponent<TplProbe>();
    // Fills the entry that UNIT leaves null with a target outside the tree, so that one list holds
    // both kinds of reference.
    probe->Points[2] = outside->GetTransform();
    // Changed after the build, so the 42 expected below shows that the copy takes the live values
    // and not the 7 from the template.
    probe->Value = 42;
    SceneObject* holder = SceneObject::Create("Holder");

    SceneObject* copy = Templates::Copy(*unit, holder->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Path(), "Holder/Unit");
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy->Layer(), 6u);
    auto* copied = copy->GetComponent<TplProbe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, probe);
    EXPECT_EQ(copied->Value, 42);
    SceneObject* head = copy->GetTransform()->Find("Body/Head")->Owner();
    // Expects the Head of the copy, not of the source. A reference to an object within the copied
    // tree moves to the object at the same place in the new tree.
    EXPECT_EQ(copied->Target.Get(), head);
    EXPECT_EQ(copied->Peer.Get(), head->GetComponent<TplProbe>());
    EXPECT_EQ(copied->Points[0].Get(), copy->GetTransform()->Find("Body/P1"));
    EXPECT_EQ(copied->Points[2].Get(), outside->GetTransform()) << "an outside reference keeps its target";
    // The root of the tree counts as inside it too, so Head's reference upwards leads to the copy.
    EXPECT_EQ(head->GetComponent<TplProbe>()->Target.Get(), copy);
    EXPECT_FALSE(copy->GetTransform()->Find("Body/P1")->Owner()->ActiveSelf());
    EXPECT_FALSE(copy->GetTransform()->Find("Body/P2")->Owner()->GetComponent<TplProbe>()->Enabled());
    EXPECT_TRUE(copied->TargetSetAtAwake);
}

// An unregistered component costs one error and is left out, but does not stop the copy: TplOther,
// added after it, still arrives.
TEST_F(TemplateTest, CopySkipsUnregisteredComponentsWithAnError) {
    SceneObject* source = SceneObject::Create("Source");
    source->AddComponent<TemplateTestTypes::TplUnregistered>();
    source->AddComponent<TplOther>();
    LogCapture capture;
    SceneObject* copy = Templates::Copy(*source, nullptr);
    EXPECT_EQ(copy->GetComponent<TemplateTestTypes::TplUnregistered>(), nullptr);
    EXPECT_NE(copy->GetComponent<TplOther>(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(TemplateTest, AssetsStayOutsideTheSceneAndNeverWake) {
    // Must come before the first load, since "Test/Unit" is looked up as Test/Unit.json below this
    // root.
    Engine::Resources::SetRoot(FRONTIER_SOURCE_DIR "/tests/data/templates");
    SceneObject* asset = Templates::LoadAsset("Test/Unit");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(Templates::LoadAsset("Test/Unit"), asset) << "loaded once and kept";
    EXPECT_TRUE(asset->IsAsset());
    EXPECT_FALSE(asset->ActiveInHierarchy());
    EXPECT_FALSE(asset->GetComponent<TplProbe>()->Woke);
    // The asset bears the name "Unit" but is not found in the scene, which is what lets the last
    // check of this test expect the copy under the same name.
    EXPECT_EQ(Engine::Scene::Active().Find("Unit"), nullptr);

    // Resets the scene alone, unlike the teardown, which resets the whole engine loop.
    Engine::Scene::Active().Reset();
    ASSERT_EQ(Templates::LoadAsset("Test/Unit"), asset) << "a scene reset keeps assets";

    // A copy does not inherit the state of an asset: it belongs to the scene, is active and wakes,
    // although its source did none of this.
    SceneObject* copy = Templates::Copy(*asset, nullptr);
    EXPECT_FALSE(copy->IsAsset());
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_TRUE(copy->GetComponent<TplProbe>()->Woke);
    EXPECT_EQ(Engine::Scene::Active().Find("Unit"), copy);
}

// Templates::Instantiate answers both a missing file and faulty content with null and a logged
// error, so its callers check the pointer and need no catch.
TEST_F(TemplateTest, MissingOrMalformedFilesAreReportedByName) {
    Engine::Resources::SetRoot(FRONTIER_SOURCE_DIR "/tests/data/templates");
    LogCapture capture;
    EXPECT_EQ(Templates::Instantiate("Test/Nothing", nullptr), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Template Test/Nothing.json not found"));
    EXPECT_EQ(Templates::Instantiate("Test/Broken", nullptr), nullptr);
    // One error for each of the two failures. It is asserted because back() on an empty list would
    // be undefined.
    ASSERT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_NE(capture.Entries().back().Message.find("Test/Broken.json: Broken/Child: unknown key"),
              std::string::npos)
        << capture.Entries().back().Message;
}

// ---- Included templates ----

class IncludedTemplateTest : public TemplateTest {
protected:
    // Set for the whole fixture, as its templates include others by name. The inherited teardown
    // restores the root.
    void SetUp() override { Engine::Resources::SetRoot(FRONTIER_SOURCE_DIR "/tests/data/templates"); }

    // The path is relative to root, as in "Left/Crown". A path that leads nowhere gives null, so a
    // comparison fails in the ordinary way instead of reading through a null Transform.
    static SceneObject* Child(SceneObject* root, const char* path) {
        Engine::Transform* found = root->GetTransform()->Find(path);
        return found != nullptr ? found->Owner() : nullptr;
    }
};

// "Test/Grove" includes "Test/Tree" three times: renamed and moved, switched on and rescaled, and as it is.
TEST_F(IncludedTemplateTest, IncludedTreeIsBuiltInPlaceWithTheNodesOwnNameActiveFlagAndPlacement) {
    const auto grove = Templates::Find("Test/Grove");
    ASSERT_NE(grove, nullptr);
    // The grove's root plus three included trees of two objects each, a root and its Crown: 1 + 3
    // * 2 = 7.
    EXPECT_EQ(grove->ObjectCount(), 7u);
    SceneObject* root = grove->Instantiate(nullptr);
    ASSERT_NE(root, nullptr);

    SceneObject* left = Child(root, "Left");
    SceneObject* right = Child(root, "Right");
    SceneObject* plain = Child(root, "Tree");
    ASSERT_TRUE(left && right && plain);
    EXPECT_FALSE(left->ActiveSelf()) << "without its own flag the included root's flag holds";
    EXPECT_TRUE(right->ActiveSelf());
    EXPECT_EQ(left->Layer(), 3u) << "what the node does not set stays the included root's";
    // The included root itself has position (0, 5, 0) and scale (2, 2, 2). Left replaces only the
    // position and keeps the scale, Right replaces only the scale and keeps the position, and the
    // plain one keeps both.
    EXPECT_EQ(left->GetTransform()->LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(left->GetTransform()->LocalScale(), glm::vec3(2, 2, 2))
        << "only the transform keys given apply";
    EXPECT_EQ(right->GetTransform()->LocalPosition(), glm::vec3(0, 5, 0));
    EXPECT_EQ(right->GetTransform()->LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(plain->GetTransform()->LocalPosition(), glm::vec3(0, 5, 0));

    // The three trees come from one template but must not share targets: each probe refers to the
    // Crown of its own tree and to itself.
    for (SceneObject* tree : {left, right, plain}) {
        auto* probe = tree->GetComponent<TplProbe>();
        ASSERT_NE(probe, nullptr) << tree->Name();
        EXPECT_EQ(probe->Value, 3);
        EXPECT_EQ(probe->Target.Get(), Child(tree, "Crown")) << "an included tree's references are its own";
        EXPECT_EQ(probe->Peer.Get(), probe);
        EXPECT_NE(Child(tree, "Crown")->GetComponent<TplOther>(), nullptr);
    }
    // The outer paths use the names given by the including node, so the Crown of the renamed tree
    // is reached as "Left/Crown".
    auto* outer = root->GetComponent<TplProbe>();
    EXPECT_EQ(outer->Target.Get(), Child(root, "Left/Crown")) << "outer references reach into included trees";
    EXPECT_EQ(outer->Peer.Get(), right->GetComponent<TplProbe>());
    EXPECT_EQ(outer->Points[0].Get(), right->GetTransform());
    EXPECT_EQ(outer->Points[1].Get(), Child(root, "Tree/Crown")->GetTransform());
    // Right is the one to ask, because Left is inactive and the probe on an inactive object does
    // not wake.
    EXPECT_TRUE(right->GetComponent<TplProbe>()->TargetSetAtAwake);
}

// The map is kept as an asset and placed by copying it, so copies of included trees must keep their
// references inside the copy.
TEST_F(IncludedTemplateTest, CopiesOfAnAssetWithIncludedTreesPointIntoTheCopy) {
    SceneObject* asset = Templates::LoadAsset("Test/Grove");
    ASSERT_NE(asset, nullptr);
    SceneObject* copy = Templates::Copy(*asset, nullptr);
    ASSERT_NE(copy, nullptr);
    SceneObject* right = Child(copy, "Right");
    // Covers both directions of nesting: a reference held inside an included tree, and on the next
    // line one that leads from the outer root into an included tree.
    EXPECT_EQ(right->GetComponent<TplProbe>()->Target.Get(), Child(copy, "Right/Crown"));
    EXPECT_EQ(copy->GetComponent<TplProbe>()->Target.Get(), Child(copy, "Left/Crown"));
    EXPECT_TRUE(right->GetComponent<TplProbe>()->Woke);
    EXPECT_FALSE(Child(copy, "Left")->GetComponent<TplProbe>()->Woke) << "the included root stays inactive";
}

struct BadInclude {
    const char* Name;
    // A template text (parsed as "Test/Bad.json") or the name of a template file of tests/data/templates.
    const char* Source;
    // Searched for in all messages together. Rows that load a file give only the end of its name,
    // such as "Self.json".
    const char* Expected;
};

// Builds on the fixture that sets the data folder, as the inline texts also include "Test/Tree"
// from there.
class IncludeErrorTest : public IncludedTemplateTest, public ::testing::WithParamInterface<BadInclude> {};

TEST_P(IncludeErrorTest, NamesFileAndObjectPath) {
    const BadInclude& row = GetParam();
    LogCapture capture;
    std::string messages;
    // Inline JSON begins with a brace and a template name does not, so the first character tells
    // the two kinds of row apart.
    if (row.Source[0] == '{') {
        messages = ErrorOf(row.Source);
    } else {
        // Templates that include each other in a circle must end here with null rather than
        // recurse without end.
        EXPECT_EQ(Templates::Instantiate(row.Source, nullptr), nullptr);
    }
    // An error inside an included template is reported for that file, then for each one including it.
    for (const auto& entry : capture.Entries()) {
        // The entries are joined because the expected one need not be the last: for "Test/LoopA"
        // the text looked for is the one that names LoopB.json.
        messages += "\n" + entry.Message;
    }
    EXPECT_NE(messages.find(row.Expected), std::string::npos) << messages;
    EXPECT_TRUE(Engine::Scene::Active().Roots().empty()) << "a failed build leaves nothing behind";
}

// The brackets show the chain of includes in order: LoopA includes LoopB, which includes LoopA
// again. A node without a name appears in the path as "Tree" when it includes "Test/Tree", and as
// "?" when the template entry is not text. Empty components or children lists are refused as well,
// since the presence of the key counts and not its content.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeErrorTest,
    ::testing::Values(
        BadInclude{"Missing", R"({"name": "R", "children": [{"template": "Test/Nowhere", "name": "T"}]})",
                   "Test/Bad.json: R/T: no template \"Test/Nowhere\""},
        BadInclude{"IncludesItself", "Test/Self",
                   "Self.json: Self/Self: template \"Test/Self\" includes itself (Test/Self -> Test/Self)"},
        BadInclude{"IncludesItselfThroughAnother", "Test/LoopA",
                   "LoopB.json: LoopB/Inner/LoopA: template \"Test/LoopA\" includes itself "
                   "(Test/LoopA -> Test/LoopB -> Test/LoopA)"},
        BadInclude{"AlsoComponents",
                   R"({"name": "R", "children": [{"template": "Test/Tree", "components": []}]})",
                   "Test/Bad.json: R/Tree: an object that includes a template may not have components"},
        BadInclude{
            "AlsoChildren",
            R"({"name": "R", "children": [{"template": "Test/Tree", "name": "T", "children": []}]})",
            "Test/Bad.json: R/T: an object that includes a template may not have components or children"},
        BadInclude{"OtherKey",
                   R"({"name": "R", "children": [{"template": "Test/Tree", "name": "T", "tag": "X"}]})",
                   "Test/Bad.json: R/T: unknown key \"tag\""},
        BadInclude{"NameNotText", R"({"name": "R", "children": [{"template": 5}]})",
                   "Test/Bad.json: R/?: template must be a template name text"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
