/*
 * Gives each persistent flag a bit of its own, so that one integer holds any combination:
 * FirstSession with TutorialStep2 is 1 + 4 = 5. A new flag must be an unused power of two, for a
 * value such as 3 would read as two flags at once.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game::Scripts {

// The persistent game flags, single bits kept in one integer by the game model's flag set. Stored and
// exchanged as its 32-bit integer value.
enum class GameFlag : std::int32_t {
    None = 0,
    FirstSession = 1,
    TutorialStep1 = 2,
    TutorialStep2 = 4,
    TutorialStep3 = 8,
    TutorialStep4 = 16,
    TutorialStep5 = 32,
    TutorialStep6 = 64,
    // The numbering skips 128, 256 and 512 here, and 4096 further down.
    FreeSkillUpgrade = 1024,
    FreeToolUpgrade = 2048,
    BlacksmithNPCOpen = 8192,
    InstructorNPCOpen = 16384,
    // Open and spawned are separate bits for each character, so setting one does not imply the
    // other.
    BlacksmithNPCSpawned = 32768,
    InstructorNPCSpawned = 65536,
    AllAdsRemoved = 1048576,
    // This is bit 30, the highest one below the sign bit of the 32-bit integer.
    UpgradePurchased = 1073741824
};
FRONTIER_FLAGS_ENUM(GameFlag, {GameFlag::None, "None"}, {GameFlag::FirstSession, "FirstSession"},
                    {GameFlag::TutorialStep1, "TutorialStep1"}, {GameFlag::TutorialStep2, "TutorialStep2"},
                    {GameFlag::TutorialStep3, "TutorialStep3"}, {GameFlag::TutorialStep4, "TutorialStep4"},
                    {GameFlag::TutorialStep5, "TutorialStep5"}, {GameFlag::TutorialStep6, "TutorialStep6"},
                    {GameFlag::FreeSkillUpgrade, "FreeSkillUpgrade"},
                    {GameFlag::FreeToolUpgrade, "FreeToolUpgrade"},
                    {GameFlag::BlacksmithNPCOpen, "BlacksmithNPCOpen"},
                    {GameFlag::InstructorNPCOpen, "InstructorNPCOpen"},
                    {GameFlag::BlacksmithNPCSpawned, "BlacksmithNPCSpawned"},
                    {GameFlag::InstructorNPCSpawned, "InstructorNPCSpawned"},
                    {GameFlag::AllAdsRemoved, "AllAdsRemoved"},
                    {GameFlag::UpgradePurchased, "UpgradePurchased"})

}  // namespace Game::Scripts
