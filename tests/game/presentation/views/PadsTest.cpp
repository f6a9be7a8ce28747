/*
 * Walks a collider onto trigger pads and away again and checks what the three pad classes report.
 * Each pad's enter and exit events are written as words into a log, and a helper moves the walker
 * and runs one physics step, since contacts are only noticed there. The logs belong to the fixture
 * because the handlers keep references to them until TearDown has reset the engine loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameLayers.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/presentation/views/InteractiveZone.h"
#include "game/presentation/views/PointPurchaseInfo.h"

namespace {

using Engine::SceneObject;

class PadsTest : public testing::Test {
protected:
    void SetUp() override { Engine::EngineLoop::Reset(); }
    void TearDown() override { Engine::EngineLoop::Reset(); }

    // Works for any pad component: the trigger collider is added and set up first, so it is
    // already there when the pad is attached.
    template <class TPad>
    TPad* MakePad(const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        auto* collider = object->AddComponent<Engine::SphereCollider>();
        collider->SetTrigger(true);
        return object->AddComponent<TPad>();
    }

    // A collider of the given layer that walks onto the pads at the origin and away again.
    SceneObject* Walker(uint32_t layer) {
        // Starts at x = 10, clear of the pads at the origin, and runs one step there, so that the
        // later move to 0 is a real entry.
        SceneObject* object = SceneObject::Create("Walker");
        object->SetLayer(layer);
        object->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
        object->AddComponent<Engine::SphereCollider>();
        Engine::Physics::Simulate(0.02f);
        return object;
    }

    // Kept by the fixture: a zone also reports when the scene is torn down.
    std::vector<std::string> interactive, purchase, zone;

    static void MoveTo(SceneObject* object, float x) {
        object->GetTransform()->SetPosition({x, 0.0f, 0.0f});
        Engine::Physics::Simulate(0.02f);
    }
};

template <class TPad>
void Record(TPad* pad, std::vector<std::string>& log) {
    // The handlers hold a reference to the log, so it must outlive the pad. A null collider gets
    // its own word, which lets a test tell a real exit from a forced one.
    pad->OnEnter.Add(
        [&log](Engine::Collider* collider) { log.push_back(collider ? "enter" : "enter-none"); });
    pad->OnExit.Add([&log](Engine::Collider* collider) { log.push_back(collider ? "exit" : "exit-none"); });
}

TEST_F(PadsTest, PadsHearOnlyThePlayer) {
    Record(MakePad<Game::Scripts::InteractiveView>("Pad"), interactive);
    Record(MakePad<Game::Scripts::PointPurchaseInfo>("Purchase"), purchase);
    Record(MakePad<Game::Scripts::InteractiveZone>("Zone"), zone);

    // The same walk on layer 0 comes first and must leave all three logs empty; otherwise the
    // player's results below would contain extra entries.
    SceneObject* other = Walker(0);
    MoveTo(other, 0.0f);
    MoveTo(other, 10.0f);
    EXPECT_TRUE(interactive.empty() && purchase.empty() && zone.empty()) << "only layer 6 counts";

    SceneObject* player = Walker(Game::Scripts::GameLayers::PLAYER_LAYER);
    MoveTo(player, 0.0f);
    MoveTo(player, 10.0f);
    const std::vector<std::string> both{"enter", "exit"};
    EXPECT_EQ(interactive, both);
    EXPECT_EQ(purchase, both);
    EXPECT_EQ(zone, both);
}

TEST_F(PadsTest, DisablingAZoneReleasesThePlayerStandingInIt) {
    auto* pad = MakePad<Game::Scripts::InteractiveZone>("Zone");
    Record(pad, zone);
    SceneObject* player = Walker(Game::Scripts::GameLayers::PLAYER_LAYER);
    MoveTo(player, 0.0f);
    // The player is still inside when the zone is switched off, so the zone itself reports the
    // exit, with no collider. Walking away afterwards adds nothing, which keeps enters and exits
    // paired.
    pad->Deactivate();
    MoveTo(player, 10.0f);
    EXPECT_EQ(zone, (std::vector<std::string>{"enter", "exit-none"}));
}

// Init has to run before the active scale is read. The label text, sprite tags included, comes
// back unchanged.
TEST_F(PadsTest, PadLabelAndActiveScale) {
    auto* pad = MakePad<Game::Scripts::InteractiveView>("Pad");
    pad->Init();
    EXPECT_EQ(pad->ActiveScale(), glm::vec3(1.5f, 1.0f, 1.5f)) << "wider and deeper, not taller";
    pad->SetInfo("3 <sprite name=Wood><br>");
    EXPECT_EQ(pad->Info(), "3 <sprite name=Wood><br>");
    pad->Deactivate();
    EXPECT_FALSE(pad->Owner()->ActiveSelf());
}

}  // namespace
