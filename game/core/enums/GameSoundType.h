/*
 * Numbers the sounds and music from 0 to 14 and pairs each with its name as text. Assets or data
 * that hold the integer depend on it, so a new sound takes 15 and does not shift the others.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// Sounds and music by kind. Stored and exchanged as its 32-bit integer value.
enum class GameSoundType : std::int32_t {
    None = 0,
    Background = 1,
    ButtonClick = 2,
    Tap = 3,
    Open = 4,
    Close = 5,
    MainTheme = 6,
    TransitionIn = 7,
    TransitionOut = 8,
    CoinIn = 9,
    CoinOut = 10,
    // Not the same number as the Build event, which is 26; both enums are scoped, so the names do
    // not clash.
    Build = 11,
    Run = 12,
    DeliveryCarBeep = 13,
    DeliveryTransition = 14
};
FRONTIER_ENUM(GameSoundType, {GameSoundType::None, "None"}, {GameSoundType::Background, "Background"},
              {GameSoundType::ButtonClick, "ButtonClick"}, {GameSoundType::Tap, "Tap"},
              {GameSoundType::Open, "Open"}, {GameSoundType::Close, "Close"},
              {GameSoundType::MainTheme, "MainTheme"}, {GameSoundType::TransitionIn, "TransitionIn"},
              {GameSoundType::TransitionOut, "TransitionOut"}, {GameSoundType::CoinIn, "CoinIn"},
              {GameSoundType::CoinOut, "CoinOut"}, {GameSoundType::Build, "Build"},
              {GameSoundType::Run, "Run"}, {GameSoundType::DeliveryCarBeep, "DeliveryCarBeep"},
              {GameSoundType::DeliveryTransition, "DeliveryTransition"})

}  // namespace Game::Scripts
