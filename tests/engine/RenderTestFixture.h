#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace FrontierTest {

// Resets the scene and every global of the engine (the window, render and UI layers among them) around
// each test, with an 800 x 600 screen and the UI drawn over the scene.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLoop::Reset();
        Engine::Screen::SetSize(800, 600);
        Engine::UiSystem::InstallDrawPass();
    }
    void TearDown() override { Engine::EngineLoop::Reset(); }

    // A UI object with a rectangle under parent.
    static Engine::SceneObject* UiObject(const std::string& name, Engine::Transform* parent,
                                         glm::vec2 anchorMin = glm::vec2(0.5f),
                                         glm::vec2 anchorMax = glm::vec2(0.5f),
                                         glm::vec2 position = glm::vec2(0.0f),
                                         glm::vec2 size = glm::vec2(100.0f)) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return object;
    }

    // Runs frames of 1/60 s.
    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Engine::EngineLoop::Frame(1.0f / 60.0f);
        }
    }
};

}  // namespace FrontierTest
