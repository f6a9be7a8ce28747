#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/localization/Localization.h"
#include "framework/pooling/TemplateRegistry.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/InteractableUIItem.h"
#include "tests/engine/RenderTestFixture.h"

namespace FrontierTest {

// A screen-overlay canvas of 800 x 600 pixels (one canvas unit per pixel, origin bottom-left) with every
// static of the UI layer reset around each test (by EngineLoop::Reset). Objects are built from inline
// template text; the pointer and the keys go through the engine's input, as the player's do.
class UiTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        _root =
            UiObject("UIRoot", nullptr, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
        _root->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        RenderTest::TearDown();
        Engine::Time::SetTimeScale(1.0f);
    }

    // Builds the object tree of a template given as JSON text under parent (the UI root when null).
    Engine::SceneObject* Build(const std::string& json, Engine::Transform* parent = nullptr) {
        const auto parsed = Engine::Template::Parse(Engine::Json::parse(json), "inline");
        Engine::SceneObject* object = parsed->Instantiate(parent != nullptr ? parent : _root->GetTransform());
        EXPECT_NE(object, nullptr) << json;
        return object;
    }

    // Puts the registry on the root: it registers what is below the root at that moment.
    GeneralTools::UI::GameUI* StartRegistry() { return _root->AddComponent<GeneralTools::UI::GameUI>(); }

    // One frame of the given real seconds.
    static void Frame(float seconds = 1.0f / 60.0f) { Engine::EngineLoop::Frame(seconds); }
    // Frames of 1/64 s (exact in binary) until the given real seconds have passed.
    static void Run(float seconds) {
        for (float left = seconds; left > 1e-6f; left -= 1.0f / 64.0f) {
            Frame(1.0f / 64.0f);
        }
    }

    static void Press(glm::vec2 at) {
        Engine::Input::Current().PressPointer(at);
        Frame();
    }
    static void Release(glm::vec2 at) {
        Engine::Input::Current().ReleasePointer(at);
        Frame();
    }
    static void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    static void PressKey(Engine::KeyCode key) {
        Engine::Input::Current().PressKey(key);
        Frame();
        Engine::Input::Current().ReleaseKey(key);
    }

    Engine::SceneObject* _root = nullptr;
};

// A rect transform component entry for template text.
inline std::string RectJson(const std::string& anchorMin, const std::string& anchorMax,
                            const std::string& position, const std::string& size) {
    return R"({"type": "Engine::RectTransform", "fields": {"_anchorMin": )" + anchorMin +
           R"(, "_anchorMax": )" + anchorMax + R"(, "_anchoredPosition": )" + position +
           R"(, "_sizeDelta": )" + size + "}}";
}

// Stretched over the whole parent.
inline std::string FullRectJson() {
    return RectJson("[0, 0]", "[1, 1]", "[0, 0]", "[0, 0]");
}

}  // namespace FrontierTest
