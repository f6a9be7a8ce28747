#pragma once

#include "engine/core/Ref.h"

namespace Game::Scripts {

class BaseHud;
class LoadingWindow;

// The game core's calls into the window registry and the loading window, in one place.
namespace GameWindows {

// The loading window, taken before the registry is initialised and opened with the progress (0 to 1);
// null when there is none.
Engine::Ref<LoadingWindow> OpenLoading(float progress);
void UpdateLoading(const Engine::Ref<LoadingWindow>& window, float progress);
void CloseLoading(const Engine::Ref<LoadingWindow>& window);
// The loading window covers a level change with a simulated load of the given seconds.
void EmulateLoading(float seconds);

// Activates the HUD container and opens its HUD of id 0 (it stays open); null when the scene has none.
BaseHud* OpenHud();
// The HUD of id 0, or null.
BaseHud* Hud();

// Initialises every window of the scene that is not initialised yet, and gives the level-up, army buttons,
// lose, reset and main game windows the running game's stock, money, input and level flow.
void Init();
// Makes the rows of the character and tool upgrade windows, once per run, when the game starts.
void InitUpgradeWindows();
// Opens the window that offers to restart the level.
void OpenResetWindow();
// At every level start (after loading): the level-up window follows the current region's player level;
// the first one starts the tabbed upgrade window.
void OnLevelStarted();
// Re-applies every button text in the current language.
void UpdateLocalization();
// The per-frame update and late update of the opened UIs that asked for them.
void Update(float deltaTime);
void LateUpdate();

}  // namespace GameWindows

}  // namespace Game::Scripts
