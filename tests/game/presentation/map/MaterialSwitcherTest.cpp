/*
 * Follows the sea material's colour while day and night events are sent to a switcher component.
 * The fixture reads the day colour, builds the switcher from JSON and runs a few frames; each test
 * then triggers an event and plays enough frames for the blend to finish. The material is shared
 * and fetched by name, so a colour left on it would outlast the scene object, which is why the
 * second test destroys the switcher in the middle of a night.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Materials.h"
#include "framework/events/AppEventsProvider.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/map/MaterialSwitcher.h"

namespace {

using Game::Scripts::GameEvents;
using GeneralTools::AppEventsProvider;

Engine::Color Night() {
    const auto& night = Game::Scripts::GameBalance::Instance()->DayCycleData.NightColor;
    return Engine::Color::FromBytes(night.r, night.g, night.b, night.a);
}

// Alpha is not compared, so a mismatch there would go unnoticed.
void ExpectColor(const Engine::Color& actual, const Engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
}

// The scene's switcher over the shared sea material.
class MaterialSwitcherTest : public testing::Test {
protected:
    MaterialSwitcherTest() {
        Engine::SceneObject* object = Engine::SceneObject::Create("Environment");
        _object = object;
        // The material is named in the serialized field, just as scene data would name it, so the
        // switcher has to find the shared "Sea" by itself.
        Engine::FromJson(Engine::Json{{"_dayMaterials", {"Sea"}}},
                         *object->AddComponent<Game::Scripts::MaterialSwitcher>());
        // Gives the new component some frames before the first event is sent.
        Play(0.1f);
    }

    static void Play(float seconds) {
        // Time passes in whole frames of 1/60 s, so a duration that is no multiple of that is
        // rounded up.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            Engine::EngineLoop::Frame(1.0f / 60.0f);
        }
    }

    static float Transition() { return Game::Scripts::GameBalance::Instance()->DayCycleData.TransitionTime; }

    Engine::SceneObject* _object = nullptr;
    std::shared_ptr<Engine::Material> _sea = Engine::Materials::Get("Sea");
    // Member initializers run before the constructor body, so this is the colour before the
    // switcher exists. It reads _sea and must therefore stay declared after it.
    Engine::Color _day = _sea->GetColor();
};

TEST_F(MaterialSwitcherTest, NightfallTintsTheSharedMaterialsAndDaybreakBringsThemBack) {
    AppEventsProvider::TriggerEvent(GameEvents::StartNight, {1});
    Play(Transition() * 0.5f);
    EXPECT_NE(_sea->GetColor().b, _day.b) << "on its way";
    // Together with the first half this makes 1.1 transitions plus 0.1 s, so the blend has ended
    // by the time the night colour is compared.
    Play(Transition() * 0.6f + 0.1f);
    ExpectColor(_sea->GetColor(), Night());

    AppEventsProvider::TriggerEvent(GameEvents::StartDay, {});
    Play(Transition() + 0.2f);
    ExpectColor(_sea->GetColor(), _day);
}

TEST_F(MaterialSwitcherTest, TheSwitcherGoneLeavesTheStartColoursAndHearsNoMoreNights) {
    AppEventsProvider::TriggerEvent(GameEvents::StartNight, {1});
    Play(Transition() + 0.2f);
    // The material is at its night colour here, so the day colour seen afterwards can only come
    // from the switcher's removal, as no StartDay is sent.
    Engine::Scene::Destroy(_object);
    Play(0.1f);
    ExpectColor(_sea->GetColor(), _day);
    AppEventsProvider::TriggerEvent(GameEvents::StartNight, {2});
    // Waits a full transition, since a listener that was still subscribed would change the colour
    // gradually and not at once.
    Play(Transition() + 0.2f);
    ExpectColor(_sea->GetColor(), _day);
}

}  // namespace
