#include <gtest/gtest.h>

#include "game/core/enums/GameParamType.h"
#include "game/core/sprites/GameResourcesTools.h"

namespace {

using Game::Scripts::GameParamType;
using Game::Scripts::GameResourcesTools;

TEST(GameResourcesTest, SpritesAreFoundByKeyOrEnumerationNameAndAMissingKeyGivesThePlaceholder) {
    struct Case {
        std::shared_ptr<Engine::Sprite> Found;
        const char* Sprite;
    };
    for (const Case& c : {Case{GameResourcesTools::GetSprite("HapticOff"), "HapticOff"},
                          Case{GameResourcesTools::GetSprite(GameParamType::Wood), "Wood"},
                          Case{GameResourcesTools::GetSprite("hapticoff"), "placeholder"},
                          Case{GameResourcesTools::GetSprite("NoSuchKey"), "placeholder"}}) {
        ASSERT_NE(c.Found, nullptr) << c.Sprite;
        EXPECT_EQ(c.Found->Name, c.Sprite);
    }
}

}  // namespace
