/*
 * Checks how an enum value becomes a text token and how that token is looked up in the current
 * language. Parameters get a prefix, other enums use their bare name, and descriptions put a
 * number into the text.
 */
#include <gtest/gtest.h>

#include "framework/localization/Localization.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/enums/GameSoundType.h"
#include "game/core/localization/GameLocalization.h"
#include "tests/framework/localization/LocalizationTestAsset.h"

namespace {

using Game::Scripts::GameLocalization;
using Game::Scripts::GameParamType;
using Game::Scripts::GameSoundType;

TEST(GameLocalizationTest, ParametersAreParamTokensOtherValuesTheirNamesAndDescriptionsAddDesc) {
    // The keys are lower case while the token is "param_Wood", so the lookup has to ignore case.
    // English is the second text of each pair, and "##" is where the description's number 3 goes.
    TestSupport::LocalizationTestAsset texts{
        {{"param_wood", {"Дерево", "Wood"}}, {"param_wood_desc", {"Рубите", "Cut ## trees"}}}};
    GeneralTools::Localization::Localization::ApplyLanguage(GeneralTools::Localization::Language::En);
    EXPECT_EQ(GameLocalization::Token(GameParamType::Wood), "param_Wood");
    EXPECT_EQ(GameLocalization::Token(GameSoundType::CoinIn), "CoinIn");
    EXPECT_EQ(GameLocalization::Localized(GameParamType::Wood), "Wood");
    EXPECT_EQ(GameLocalization::LocalizedDescription(GameParamType::Wood, 3), "Cut 3 trees");
    // A token without a text shows the token.
    EXPECT_EQ(GameLocalization::Localized(GameParamType::Stone), "param_Stone");
}

}  // namespace
