// Developer keys: shortcuts polled once per frame after loading. They ship unless the build turns them off
// (the CMake option FRONTIER_DEV_KEYS, on by default).
#pragma once

#include "engine/platform/KeyCode.h"

namespace Game::Scripts {

class Cheats {
public:
    // Checks the key table in its fixed order: P pause, S money, F11/F12 speed-ups, F1/F2 hide and show the
    // UI, 1-4 resources and N the next region on release, M a pile of coins on release.
    static void Update();
    // Whether the key went down this frame.
    static bool IsKeyDown(Engine::KeyCode key);
    // A speed-up ends when one is running, else the time scale becomes the value.
    static void CheckTimeScale(float value);
    // Called around an advertisement; the game keeps running.
    static void PauseGame() {}
    static void ContinueGame() {}
    static void AddSoft();
    static void SpawnSoft();
    // Every built kitchen of the map takes ITEMS_PER_KITCHEN raw items of the kind it cooks, real pooled
    // items laid on its stack; a kitchen that is not built, or a kind without an item view, takes none.
    static void AddResources();
    static constexpr int ITEMS_PER_KITCHEN = 10;

    static bool Enabled();
};

}  // namespace Game::Scripts
