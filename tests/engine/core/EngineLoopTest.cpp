#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineLoop.h"

namespace {

using Engine::EngineLoop;

// Reset hooks run by their order whatever order they were added in, equal orders in the order of adding;
// a hook added during a reset (a system created by another's reset) does not make one run twice.
TEST(EngineLoopTest, ResetHooksRunByOrderThenInTheOrderAdded) {
    std::vector<std::string> ran;
    std::vector<int> ids;
    const auto hook = [&](const std::string& label, int order) {
        ids.push_back(EngineLoop::AddHook(
            EngineLoop::Phase::Reset, [&ran, label] { ran.push_back(label); }, order));
    };
    hook("systems", EngineLoop::ResetOrder::SYSTEMS);
    hook("models", EngineLoop::ResetOrder::MODELS);
    hook("pools", EngineLoop::ResetOrder::POOLS);
    hook("models-later", EngineLoop::ResetOrder::MODELS);
    bool added = false;
    ids.push_back(EngineLoop::AddHook(
        EngineLoop::Phase::Reset,
        [&] {
            ran.push_back("assets");
            if (!added) {
                added = true;
                hook("runners", EngineLoop::ResetOrder::RUNNERS);
            }
        },
        EngineLoop::ResetOrder::ASSETS));

    EngineLoop::Reset();
    EXPECT_EQ(ran, (std::vector<std::string>{"models", "models-later", "pools", "assets", "systems"}));
    ran.clear();
    EngineLoop::Reset();
    EXPECT_EQ(ran,
              (std::vector<std::string>{"runners", "models", "models-later", "pools", "assets", "systems"}));

    for (const int id : ids) {
        EngineLoop::RemoveHook(id);
    }
    ran.clear();
    EngineLoop::Reset();
    EXPECT_TRUE(ran.empty());
}

}  // namespace
