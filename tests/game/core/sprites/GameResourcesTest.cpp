#include <gtest/gtest.h>

#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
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

// The HUD's day/night dial rests at 0 degrees by day and turns half over at night: at rest the sun stands in
// its upper half and the moon in its lower one.
TEST(GameResourcesTest, TheDayDialShowsTheSunAboveAndTheMoonBelowAtRest) {
    const auto dial = Engine::Sprites::Get("day_dial");
    ASSERT_NE(dial, nullptr);
    ASSERT_NE(dial->Texture, nullptr);
    struct Case {
        const char* Body;
        float X;  // share of the sprite's width
        float Y;  // share of its height, from the bottom
        Engine::Color Colour;
    };
    for (const Case& c : {Case{"sun", 0.5f, 0.75f, {0.97f, 0.86f, 0.44f}},
                          Case{"moon", 0.42f, 0.25f, {0.93f, 0.94f, 0.95f}}}) {
        const Engine::Color pixel =
            dial->Texture->GetPixel(static_cast<int>(dial->Rect.x + c.X * dial->Rect.z),
                                    static_cast<int>(dial->Rect.y + c.Y * dial->Rect.w));
        EXPECT_NEAR(pixel.r, c.Colour.r, 0.05f) << c.Body;
        EXPECT_NEAR(pixel.g, c.Colour.g, 0.05f) << c.Body;
        EXPECT_NEAR(pixel.b, c.Colour.b, 0.05f) << c.Body;
    }
}

}  // namespace
