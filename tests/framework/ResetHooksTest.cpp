// EngineLoop::Reset alone gives a clean world: every engine and framework static that a run changes is back
// to what a fresh start of the program finds, with no list of resets kept by hand. A row that fails names
// a static whose reset hook is missing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/EngineLoop.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderSettings.h"
#include "framework/localization/Localization.h"
#include "framework/model/BaseModel.h"
#include "framework/model/Models.h"
#include "framework/ui/BaseWindow.h"

namespace ResetHooksTestTypes {
// An empty model of the test's own, so the Models row does not depend on a real model being
// registered or not.
class ProbeModel : public GeneralTools::Model::BaseModel {};
}  // namespace ResetHooksTestTypes

namespace {

using Engine::EngineLoop;

// One static as a pair of functions: Change alters it through its public interface, and Changed
// reads it back. They take no arguments because the state they touch is global.
struct StaticCase {
    const char* Name;
    std::function<void()> Change;
    std::function<bool()> Changed;
};

class ResetHooksTest : public testing::TestWithParam<StaticCase> {};

// Calls Changed three times: after a first reset, after the change and after a second reset. The
// two assertions check the row itself, so that the last expectation can fail for one reason, a
// value that survived the reset.
TEST_P(ResetHooksTest, EngineLoopResetUndoesTheChange) {
    const StaticCase& row = GetParam();
    // Earlier tests in the same process may have left statics altered, so the row starts from a
    // reset too.
    EngineLoop::Reset();
    ASSERT_FALSE(row.Changed()) << "a fresh start already reads as changed: the row is wrong";
    row.Change();
    ASSERT_TRUE(row.Changed()) << "the change does not show: the row is wrong";
    EngineLoop::Reset();
    EXPECT_FALSE(row.Changed()) << "EngineLoop::Reset leaves the static as the run left it";
}

// A row is usable when its probe value differs from the value after a reset. If the screen were
// 123 wide by default, for example, the first assertion would stop the row.
INSTANTIATE_TEST_SUITE_P(
    Statics, ResetHooksTest,
    testing::Values(
        StaticCase{"Screen", [] { Engine::Screen::SetSize(123, 45); },
                   [] { return Engine::Screen::Width() == 123; }},
        StaticCase{"RenderSettings", [] { Engine::RenderSettings::SetFogDistances(1.0f, 2.0f); },
                   [] { return Engine::RenderSettings::FogStart() == 1.0f; }},
        StaticCase{"Physics", [] { Engine::Physics::IgnoreLayerCollision(3, 4); },
                   [] { return Engine::Physics::GetIgnoreLayerCollision(3, 4); }},
        StaticCase{"Haptics", [] { Engine::Haptics::Current().Pulse(Engine::HapticPulse::Light); },
                   [] {
                       // The pulses can be read from a RecordingHaptics. With another kind the
                       // cast gives null and the row reads as changed, so it fails at the first
                       // assertion and never dereferences null.
                       auto* recorder = dynamic_cast<Engine::RecordingHaptics*>(&Engine::Haptics::Current());
                       return recorder == nullptr || !recorder->Pulses().empty();
                   }},
        StaticCase{"Input",
                   [] {
                       Engine::Input::Current().PressPointer({10.0f, 10.0f});
                       // The frame lets the input system take in the press before PointerHeld is
                       // asked. The pointer is not released, so the held state is still there when
                       // the reset comes.
                       EngineLoop::Frame(1.0f / 60.0f);
                   },
                   [] { return Engine::Input::Current().PointerHeld(); }},
        StaticCase{"MeshLibrary",
                   [] {
                       Engine::MeshPart box;
                       box.Mesh = "Box";
                       // Registers a mesh made of a single box part under a name of the test's
                       // own, which Has can then look for.
                       Engine::MeshLibrary::Compose("ResetProbe", {box});
                   },
                   [] { return Engine::MeshLibrary::Has("ResetProbe"); }},
        StaticCase{"Models", [] { GeneralTools::Model::Models::Add<ResetHooksTestTypes::ProbeModel>(); },
                   [] { return GeneralTools::Model::Models::Has<ResetHooksTestTypes::ProbeModel>(); }},
        StaticCase{"Localization",
                   [] {
                       // This row relies on the language after a reset not being En; otherwise the
                       // change could not be seen.
                       GeneralTools::Localization::Localization::ApplyLanguage(
                           GeneralTools::Localization::Language::En);
                   },
                   [] {
                       return GeneralTools::Localization::Localization::CurrentLanguage() ==
                              GeneralTools::Localization::Language::En;
                   }},
        StaticCase{"BaseWindow", [] { GeneralTools::UI::BaseWindow::ForceWindowAnims = true; },
                   [] { return GeneralTools::UI::BaseWindow::ForceWindowAnims; }}),
    [](const testing::TestParamInfo<StaticCase>& info) { return info.param.Name; });

}  // namespace
