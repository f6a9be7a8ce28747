#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/RectFromScratch.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using GameSessionSupport::GameSession;

using UiTestSupport::RectFromScratch;

// The first rectangle of the scene whose kept value is not the one worked out from scratch; empty if none.
std::string FirstStaleRectangle(const SceneObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const auto kept = rect->GetRect();
        const auto fresh = RectFromScratch(*rect);
        if (kept.Min() != fresh.Min() || kept.Size() != fresh.Size()) {
            return object.Name();
        }
    }
    for (const auto& child : object.Children()) {
        if (auto stale = FirstStaleRectangle(*child); !stale.empty()) {
            return stale;
        }
    }
    return {};
}

std::string FirstStaleRectangleInTheScene() {
    for (const auto& root : Engine::Scene::Active().Roots()) {
        if (auto stale = FirstStaleRectangle(*root); !stale.empty()) {
            return stale;
        }
    }
    return {};
}

class UiRectanglesTest : public testing::Test, public GameSession {};

// A minute of play, drawn: windows open and close, popups and flying icons come out of their pools and go
// back, labels change. The rectangles the UI keeps between frames are always the ones worked out afresh.
TEST_F(UiRectanglesTest, KeptRectanglesMatchFreshOnesThroughAMinuteOfDrawnPlay) {
    Engine::NullRenderer renderer;
    std::string stale;
    int frame = 0;
    OnFrame = [&] {
        Engine::RenderSystem::Render(renderer);
        if (stale.empty() && ++frame % 30 == 0) {
            stale = FirstStaleRectangleInTheScene();
        }
    };
    StartGame();
    PlayFor(60.0f);
    EXPECT_EQ(stale, "");
    EXPECT_EQ(FirstStaleRectangleInTheScene(), "");
}

}  // namespace
