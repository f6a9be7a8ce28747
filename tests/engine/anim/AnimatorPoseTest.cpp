#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/PoseChannels.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"

namespace {

using Engine::Animator;
using Engine::EngineLoop;
using Engine::SceneObject;

// Folds the exact bits of every bone's local placement into one figure, frame after frame, with the states
// and the events on the way: any change to a single bit of any pose on any frame changes it.
class PoseFingerprint {
public:
    void Add(const SceneObject& object) {
        const Engine::Transform* transform = object.GetTransform();
        AddFloats(&transform->LocalPosition().x, 3);
        AddFloats(&transform->LocalRotation().x, 4);
        AddFloats(&transform->LocalScale().x, 3);
        for (const auto& child : object.Children()) {
            Add(*child);
        }
    }
    void Add(std::string_view text) {
        for (const char c : text) {
            Fold(static_cast<unsigned char>(c));
        }
        Fold(0);
    }
    uint64_t Value() const { return _hash; }

private:
    void Fold(uint32_t byte) {
        _hash ^= byte;
        _hash *= 1099511628211ull;
    }
    void AddFloats(const float* values, int count) {
        for (int i = 0; i < count; ++i) {
            uint32_t bits = 0;
            std::memcpy(&bits, &values[i], sizeof(bits));
            for (int byte = 0; byte < 4; ++byte) {
                Fold((bits >> (8 * byte)) & 0xffu);
            }
        }
    }
    uint64_t _hash = 14695981039346656037ull;
};

// Hands the character's clip events to the fingerprint as they come.
class EventTape : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    PoseFingerprint* Tape = nullptr;
    void OnAnimationEvent(std::string_view name) override { Tape->Add(name); }
};

// A character rigged as the game's units are (torso, head, arms with a gun, legs) under the game's own
// character controller.
SceneObject* Character(const std::string& name, PoseFingerprint& fingerprint) {
    SceneObject* root = SceneObject::Create(name);
    SceneObject* body = SceneObject::Create("Body", root->GetTransform());
    for (const char* bone : {"Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"}) {
        SceneObject::Create(bone, body->GetTransform());
    }
    body->GetTransform()->Find("Torso")->SetLocalPosition({0, 0.9f, 0});
    body->GetTransform()->Find("ArmL")->SetLocalPosition({-0.33f, 1.25f, 0});
    body->GetTransform()->Find("ArmR")->SetLocalPosition({0.33f, 1.25f, 0});
    body->GetTransform()->Find("LegL")->SetLocalPosition({-0.13f, 0.6f, 0});
    body->GetTransform()->Find("LegR")->SetLocalPosition({0.13f, 0.6f, 0});
    SceneObject::Create("Gun", body->GetTransform()->Find("ArmR"));
    body->AddComponent<EventTape>()->Tape = &fingerprint;
    body->AddComponent<Animator>()->SetControllerName("Animators/Character");
    return root;
}

struct Cue {
    int Frame;
    std::function<void(Animator&)> Act;
};

// Several characters, each started at another point of the script, walk through running and stopping
// (cross-fades on transitions), attacks and shots (exit times), dying and getting up, the weighted carry and
// tool layers (half and full weight, held keys) and code moving a bone, on frames of uneven length.
uint64_t ScriptedPoses() {
    const std::vector<Cue> cues = {
        {10, [](Animator& a) { a.SetFloat("Speed", 3.0f); }},
        {40, [](Animator& a) { a.SetLayerWeight(a.GetLayerIndex("Carry"), 0.5f); }},
        {70, [](Animator& a) { a.SetFloat("Speed", 0.0f); }},
        {75, [](Animator& a) { a.CrossFade("attack", 0.15f); }},
        {110, [](Animator& a) { a.Play("Shoot", -1, 0.0f); }},
        {140, [](Animator& a) { a.SetLayerWeight(a.GetLayerIndex("Tool"), 1.0f); }},
        {150, [](Animator& a) { a.SetLayerWeight(a.GetLayerIndex("Carry"), 1.0f); }},
        {180, [](Animator& a) { a.Play("die", -1, 0.0f); }},
        {230, [](Animator& a) { a.SetFloat("Speed", 2.0f); }},
        {260, [](Animator& a) { a.SetLayerWeight(a.GetLayerIndex("Tool"), 0.0f); }},
        {270, [](Animator& a) { a.Play("sit_down", -1, 0.0f); }},
        {275, [](Animator& a) { a.SetFloat("Speed", 0.0f); }},
        {320, [](Animator& a) { a.CrossFade("get_up", 0.2f); }},
        {340,
         [](Animator& a) {
             a.GetTransform()->Find("LegL")->SetLocalEulerAngles({0, 45, 0});
         }},
        {360, [](Animator& a) { a.SetLayerWeight(a.GetLayerIndex("Fishing"), 0.25f); }},
        {370, [](Animator& a) { a.Play("fishing", -1, 0.0f); }},
        {420, [](Animator& a) { a.SetLayerWeight(a.GetLayerIndex("Carry"), 0.0f); }},
        {430, [](Animator& a) { a.CrossFade("cooking", 0.3f, -1, 0.5f); }},
        {470, [](Animator& a) { a.SetFloat("Speed", 5.0f); }},
        {480, [](Animator& a) { a.CrossFade("eat", 0.1f); }},
    };
    constexpr int CHARACTERS = 4;
    constexpr int FRAMES = 600;
    PoseFingerprint fingerprint;
    std::vector<SceneObject*> characters;
    for (int i = 0; i < CHARACTERS; ++i) {
        characters.push_back(Character("Unit" + std::to_string(i), fingerprint));
    }
    for (int frame = 0; frame < FRAMES; ++frame) {
        for (int i = 0; i < CHARACTERS; ++i) {
            auto* animator = characters[static_cast<size_t>(i)]->GetComponentInChildren<Animator>();
            for (const Cue& cue : cues) {
                if (cue.Frame + 37 * i == frame) {
                    cue.Act(*animator);
                }
            }
        }
        EngineLoop::Frame(frame % 7 == 3 ? 1.0f / 23.0f : 1.0f / 60.0f);
        for (SceneObject* character : characters) {
            fingerprint.Add(*character);
            const auto* animator = character->GetComponentInChildren<Animator>();
            fingerprint.Add(animator->GetCurrentStateInfo(0).Name);
            fingerprint.Add(animator->IsInTransition(0) ? "fading" : "steady");
        }
    }
    EngineLoop::Reset();
    return fingerprint.Value();
}

// The figure was taken from the plain pose path (every channel sampled, blended through slerp and mix on
// every layer and written each frame); a faster path must give the very same bits.
TEST(AnimatorPoseTest, ScriptedCharactersGiveTheSamePoseBitForBit) {
    EXPECT_EQ(ScriptedPoses(), 1323684845965120207ull);
}

bool SameBits(const glm::quat& a, const glm::quat& b) {
    return std::memcmp(&a, &b, sizeof(glm::quat)) == 0;
}

struct SlerpCase {
    const char* Name;
    glm::quat From;
    glm::quat To;
};

// The pose's slerp against glm's on pairs that take each of its ways: the far hemisphere, nearly equal and
// equal rotations (the linear mix), rotations that are not unit, signed zeros and a value that is not a
// number; then on many random pairs, at the weights a pose blends with.
TEST(AnimatorPoseTest, SlerpGivesGlmsBits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<SlerpCase> cases = {
        {"quarter turn", {1, 0, 0, 0}, Engine::QuaternionFromEuler({0, 90, 0})},
        {"far hemisphere", Engine::QuaternionFromEuler({10, 20, 30}),
         -Engine::QuaternionFromEuler({80, 0, 5})},
        {"nearly equal", Engine::QuaternionFromEuler({35, 0, 0}),
         Engine::QuaternionFromEuler({35.001f, 0, 0})},
        {"equal", Engine::QuaternionFromEuler({-30, 0, 0}), Engine::QuaternionFromEuler({-30, 0, 0})},
        {"not unit", {0.5f, 0.1f, 0.2f, 0.0f}, {0.0f, 2.0f, 0.0f, 1.0f}},
        {"signed zeros", {-0.0f, 1.0f, -0.0f, 0.0f}, {0.0f, 0.0f, -0.0f, 1.0f}},
        {"not a number", {1, 0, 0, 0}, {nan, 0, 0, 1}},
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    for (int i = 0; i < 2000; ++i) {
        cases.push_back({"random", Engine::QuaternionFromEuler({angle(random), angle(random), angle(random)}),
                         Engine::QuaternionFromEuler({angle(random), angle(random), angle(random)})});
    }
    for (const SlerpCase& c : cases) {
        for (const float weight : {1.0f, 0.5f, 0.25f, 0.0f}) {
            EXPECT_TRUE(SameBits(Engine::Slerp(c.From, c.To, weight), glm::slerp(c.From, c.To, weight)))
                << c.Name << " at weight " << weight;
        }
    }
}

}  // namespace
