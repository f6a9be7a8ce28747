/*
 * Loads the built balance and localization assets and checks them against what the game needs to
 * run. The balance tests share a fixture holding the balance and small lookups that turn a missing
 * entry into a failing value or a null pointer. They go through constants, units, player upgrades,
 * stations, objects and prices, mostly by walking a list of required types and naming the one that
 * fails. The localization test stands apart and checks the raw entries first, then the lookup by
 * language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "framework/localization/Localization.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/localization/LocalizationsContainer.h"

// Checks the assets that the build made from data/ (FRONTIER_ASSET_DIR): what the game looks up first
// must be there and make a playable game. A failure here means the sheets in data/ need fixing.
namespace {

using namespace Game::Scripts;

// Reads one JSON asset into a default-constructed T. A missing asset is recorded as a failure but
// does not stop the test, since gtest's ASSERT macros cannot be used in a function that returns a
// value; the caller then gets the defaults of T.
template <class T>
T LoadAsset(const std::string& name) {
    const auto json = Engine::Resources::LoadJson(name);
    EXPECT_TRUE(json.has_value()) << name << ".json is missing from " << FRONTIER_ASSET_DIR;
    T asset;
    if (json) {
        Engine::FromJson(*json, asset);
    }
    return asset;
}

class FinishedBalanceTest : public testing::Test {
protected:
    void SetUp() override { Engine::Resources::SetRoot(FRONTIER_ASSET_DIR); }

    // The result points into the balance passed in, so it is valid only while that balance and its
    // list stay unchanged. Null means there is no progression for the type.
    static const MathProgression* PlayerProgression(const GameBalance& balance, GameParamType type) {
        const auto& list = balance.PlayerProgressions;
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.Param == type; });
        return found == list.end() ? nullptr : &*found;
    }

    // Returns the base value of the first entry of the type. The default of -1 lets the callers'
    // checks for "above 0" and "at least 0" fail on an absent parameter, without a separate test
    // for presence.
    static float Param(const std::vector<ItemParamConfig>& params, GameParamType type, float missing = -1) {
        for (const auto& param : params) {
            if (param.ParamType == type) {
                return param.BaseValue;
            }
        }
        return missing;
    }

    // Money comes from coins; the other resources from trees, stones, iron, fishing spots and creatures.
    static bool Yieldable(GameParamType type) {
        // A price in a resource outside this set could not be paid, so the price and reward checks
        // go through it.
        static const std::set<GameParamType> yieldable{GameParamType::Soft,  GameParamType::Wood,
                                                       GameParamType::Stone, GameParamType::Iron,
                                                       GameParamType::Fish,  GameParamType::Skins};
        return yieldable.contains(type);
    }

    GameBalance balance = LoadAsset<GameBalance>("GameBalance");
};

TEST_F(FinishedBalanceTest, TheGameReachesTheBalanceThroughItsSingleton) {
    // Drops an instance left from earlier, so that Instance() has to provide a new one. The second
    // reset keeps this instance from reaching later tests; the loaded pointer must not be used
    // after it.
    GameBalance::Reset();
    const GameBalance* loaded = GameBalance::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->UnitConfigs.size(), balance.UnitConfigs.size());
    GameBalance::Reset();
}

TEST_F(FinishedBalanceTest, Constants) {
    // The station price check walks regions 1 to this value, so raising it also demands price
    // factors for the added regions.
    EXPECT_EQ(balance.MaxLevel, 3);
    EXPECT_GT(balance.SpendMoneyDelay, 0);
    EXPECT_GT(balance.ExpPerTile, 0);
    EXPECT_GE(balance.StartSoft, 0);
    EXPECT_GE(balance.DropResourcesPercent, 0);
    EXPECT_LE(balance.DropResourcesPercent, 100);
    EXPECT_GT(balance.DayCycleData.DayDuration, 0);
    // Equal durations are allowed.
    EXPECT_GE(balance.DayCycleData.MaxDayDuration, balance.DayCycleData.DayDuration);
    EXPECT_GT(balance.CoinConfig.Speed, 0);
}

TEST_F(FinishedBalanceTest, ExperienceToLevelUpIsAtLeastOneAtEveryLevel) {
    const auto* progression = PlayerProgression(balance, GameParamType::ExpToLevelUp);
    ASSERT_NE(progression, nullptr);
    // Level 0 is included because a progression goes one increment below its base there: a base of
    // 2 with an increment of 2 is fine at level 1 but gives 0 at level 0.
    for (int level = 0; level <= 500; ++level) {
        // Stops at the first bad level, which avoids hundreds of reports for one wrong
        // progression.
        ASSERT_GE(progression->GetValue(level), 1) << "level " << level;
    }
}

TEST_F(FinishedBalanceTest, EveryUnitKindHasAFightingConfiguration) {
    for (const auto type :
         {UnitType::Player, UnitType::Enemy, UnitType::Neutral, UnitType::Ally, UnitType::EnemyDefender}) {
        const auto found = std::find_if(balance.UnitConfigs.begin(), balance.UnitConfigs.end(),
                                        [&](const auto& c) { return c.UnitType == type; });
        // Has to be an ASSERT because found is dereferenced right after it.
        ASSERT_NE(found, balance.UnitConfigs.end()) << Engine::EnumName(type);
        const auto& params = found->ParamConfigs;
        const auto name = Engine::EnumName(type);
        EXPECT_GT(Param(params, GameParamType::Health), 0) << name;
        EXPECT_GT(Param(params, GameParamType::Speed), 0) << name;
        // A range of 0 is accepted here, unlike the other values; the player's own range must be
        // above 0 and is checked in the next test.
        EXPECT_GE(Param(params, GameParamType::AttackRange), 0) << name;
        EXPECT_GT(Param(params, GameParamType::DetectRange), 0) << name;
        EXPECT_GT(Param(params, GameParamType::AttackSpeed), 0) << name;
    }
}

TEST_F(FinishedBalanceTest, PlayerRegeneratesAndItsFiveUpgradesHaveValuesAndPrices) {
    const auto& player = balance.UnitConfigs.front();
    ASSERT_EQ(player.UnitType, UnitType::Player);  // the window takes the first Player configuration
    EXPECT_GT(Param(player.ParamConfigs, GameParamType::RegenerationDelay), 0);
    EXPECT_GT(Param(player.ParamConfigs, GameParamType::Regeneration), 0);
    EXPECT_GT(Param(player.ParamConfigs, GameParamType::AttackRange), 0);

    // Pairs each upgradable parameter with the progression that holds its price. Both are looked
    // up in the same PlayerProgressions list.
    const std::vector<std::pair<GameParamType, GameParamType>> upgrades{
        {GameParamType::Speed, GameParamType::SpeedPrice},
        {GameParamType::Capacity, GameParamType::CapacityPrice},
        {GameParamType::Health, GameParamType::HealthPrice},
        {GameParamType::Agility, GameParamType::AgilityPrice},
        {GameParamType::Leadership, GameParamType::LeadershipPrice}};
    std::set<GameParamType> upgradable;
    for (const auto& param : player.ParamConfigs) {
        if (param.Upgradable) {
            upgradable.insert(param.ParamType);
        }
    }
    // Equal sizes together with the contains check in the loop make the two sets identical: an
    // extra upgradable parameter fails here, and a missing one is named below.
    EXPECT_EQ(upgradable.size(), upgrades.size());
    for (const auto& [param, price] : upgrades) {
        const auto name = Engine::EnumName(param);
        EXPECT_TRUE(upgradable.contains(param)) << name;
        const auto* value = PlayerProgression(balance, param);
        const auto* cost = PlayerProgression(balance, price);
        ASSERT_NE(value, nullptr) << name;
        ASSERT_NE(cost, nullptr) << name;
        // A fresh player's value is the progression's first level, and every step raises it.
        EXPECT_FLOAT_EQ(value->GetValue(1), Param(player.ParamConfigs, param)) << name;
        // An increment of 0 would make the two levels equal, leaving a paid upgrade without
        // effect, and fails here.
        EXPECT_GT(value->GetValue(2), value->GetValue(1)) << name;
        EXPECT_GE(cost->MaxLevel, 1) << name;
        // A price of 0 fails too, so the first upgrade is never free.
        EXPECT_GT(cost->GetValue(1), 0) << name;
    }
}

TEST_F(FinishedBalanceTest, EveryStationTypeOfTheMapIsConfigured) {
    // Stations with the damage and repair components need health; a turret needs its five parameters.
    const std::set<PointType> damageable{PointType::UpgradePlayer, PointType::BuyMobComponent,
                                         PointType::Turret, PointType::UpgradeTools, PointType::Campfire};
    // NextLevel, Army and Towers are in this list but not among the damageable types, so they may
    // lack MaxHealth.
    for (const auto type :
         {PointType::UpgradePlayer, PointType::NextLevel, PointType::Army, PointType::BuyMobComponent,
          PointType::Turret, PointType::UpgradeTools, PointType::Campfire, PointType::Towers}) {
        const auto name = Engine::EnumName(type);
        const auto found = std::find_if(balance.BasePointConfigs.begin(), balance.BasePointConfigs.end(),
                                        [&](const auto& c) { return c.Type == type; });
        ASSERT_NE(found, balance.BasePointConfigs.end()) << name;
        EXPECT_GE(found->MaxLevel, 1) << name;
        if (damageable.contains(type)) {
            EXPECT_GT(Param(found->ParamConfigs, GameParamType::MaxHealth), 0) << name;
        }
        // An empty price list passes; only the costs that are listed must be payable and positive.
        for (const auto& cost : found->Price) {
            EXPECT_TRUE(Yieldable(cost.Resource)) << name << " costs " << Engine::EnumName(cost.Resource);
            EXPECT_GT(cost.Amount, 0) << name;
        }
        const auto price = std::find_if(balance.PointPriceConfig.begin(), balance.PointPriceConfig.end(),
                                        [&](const auto& c) { return c.PointType == type; });
        // A station type without a price entry is accepted. Once it has one, each region needs a
        // positive factor: with MaxLevel 3, an entry covering regions 1 and 2 fails for region 3.
        if (price != balance.PointPriceConfig.end()) {
            for (int region = 1; region <= balance.MaxLevel; ++region) {
                const auto& factors = price->LevelProgressionPrices;
                EXPECT_TRUE(
                    std::any_of(factors.begin(), factors.end(),
                                [&](const auto& f) { return f.Level == region && f.PriceMultiplier > 0; }))
                    << name << " has no price factor for region " << region;
            }
        }
    }
    // The loop above has already stopped the test if there is no turret, so the iterator can be
    // dereferenced below.
    const auto turret = std::find_if(balance.BasePointConfigs.begin(), balance.BasePointConfigs.end(),
                                     [](const auto& c) { return c.Type == PointType::Turret; });
    for (const auto type : {GameParamType::RateOfFire, GameParamType::AttackRange, GameParamType::BulletSpeed,
                            GameParamType::RotationSpeed}) {
        EXPECT_GT(Param(turret->ParamConfigs, type), 0) << Engine::EnumName(type);
    }
    // Damage must reach a whole point: 0.5 would pass the checks above but fails here.
    EXPECT_GE(Param(turret->ParamConfigs, GameParamType::Damage), 1);
}

TEST_F(FinishedBalanceTest, EveryObjectTypeHasARecordTheToolsCanWork) {
    // Groups the object types by the tool that works them, so one expected tool is compared with
    // every record of a group. Creatures and fishing spots are in the table too, with None and
    // FishingRod as their tools.
    const std::vector<std::pair<std::vector<InteractableObjectType>, MiningToolType>> sources{
        {{InteractableObjectType::SmallWood, InteractableObjectType::MiddleWood,
          InteractableObjectType::BigWood},
         MiningToolType::Axe},
        {{InteractableObjectType::SmallStone, InteractableObjectType::MiddleStone,
          InteractableObjectType::BigStone, InteractableObjectType::SmallIron,
          InteractableObjectType::MiddleIron, InteractableObjectType::BigIron},
         MiningToolType::Pick},
        {{InteractableObjectType::Fish, InteractableObjectType::NightFish}, MiningToolType::FishingRod},
        {{InteractableObjectType::NeutralMob, InteractableObjectType::DayEnemy,
          InteractableObjectType::NightEnemy, InteractableObjectType::NPC},
         MiningToolType::None}};
    for (const auto& [types, tool] : sources) {
        for (const auto type : types) {
            const auto name = Engine::EnumName(type);
            const auto found =
                std::find_if(balance.InteractableObjectDatas.begin(), balance.InteractableObjectDatas.end(),
                             [&](const auto& d) { return d.Type == type; });
            // Stops the test at the first type without a record, since found is read below.
            ASSERT_NE(found, balance.InteractableObjectDatas.end()) << name;
            EXPECT_EQ(found->InteractableTool, tool) << name;
            // Objects open at once, after a delay or at night, never on a day trigger nothing posts.
            EXPECT_LE(static_cast<int>(found->OpenEvent), static_cast<int>(InteractTrigger::EveryNight))
                << name;
            // Health, yield and cooldown are required only of what the axe and the pick work. For
            // fishing spots and creatures just the tool and the opening trigger are checked.
            if (tool == MiningToolType::Axe || tool == MiningToolType::Pick) {
                EXPECT_GT(found->Health, 0) << name;
                EXPECT_GT(found->ResourceAmount, 0) << name;
                EXPECT_GT(found->Cooldown, 0) << name;
            }
        }
    }
}

TEST_F(FinishedBalanceTest, EveryPriceAndRewardIsInResourcesTheMapsYield) {
    // Collects costs and rewards from three tables under a readable label, so that one loop can
    // apply the same two rules to them and a failure still tells where the item came from, such as
    // "soldier 2".
    std::vector<std::pair<std::string, ResourceValue>> items;
    for (const auto& tool : balance.ToolsUpgradeConfig) {
        // A tool without upgrade steps, or a step without a cost, adds nothing to the collected
        // items, so both are checked here or they would go unnoticed.
        EXPECT_FALSE(tool.UpgradeData.empty()) << Engine::EnumName(tool.ToolType);
        for (const auto& step : tool.UpgradeData) {
            EXPECT_FALSE(step.Cost.empty());
            for (const auto& cost : step.Cost) {
                items.emplace_back("tool " + Engine::EnumName(tool.ToolType), cost);
            }
        }
    }
    for (const auto& price : balance.MobPrices) {
        for (const auto& cost : price.Prices) {
            items.emplace_back("soldier " + std::to_string(price.Number), cost);
        }
    }
    for (const auto& reward : balance.LevelUpRewards) {
        // A level with an empty reward list passes, as it contributes no items.
        for (const auto& item : reward.Rewards) {
            items.emplace_back("reward " + std::to_string(reward.Level), item);
        }
    }
    for (const auto& [what, item] : items) {
        EXPECT_TRUE(Yieldable(item.ResourceType)) << what << ": " << Engine::EnumName(item.ResourceType);
        EXPECT_GT(item.Value, 0) << what;
    }
    // A set ignores order and repeats: the comparison shows which tools are present, not that each
    // is listed once. None is expected among them.
    std::set<MiningToolType> tools;
    for (const auto& tool : balance.ToolsUpgradeConfig) {
        tools.insert(tool.ToolType);
    }
    EXPECT_EQ(tools,
              (std::set<MiningToolType>{MiningToolType::None, MiningToolType::Axe, MiningToolType::Pick}));
    EXPECT_FALSE(balance.MobPrices.empty());
    // Matches the number of yieldable resources; only the count is compared, not which resources
    // are configured.
    EXPECT_EQ(balance.ResourceConfigs.size(), 6u);
}

TEST(FinishedLocalizationTest, TokensTheGameNamesHaveBothTexts) {
    // This test has no fixture, so it sets the asset root itself before loading.
    Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
    const auto container = LoadAsset<Game::Scripts::LocalizationsContainer>("LocalizationsContainer");
    for (const char* token : {"dd", "hh", "mm", "ss", "exp3", "exp6", "setting", "music", "sound",
                              "vibration", "language", "param_wood", "param_speed_desc", "tutorial_0"}) {
        // The raw entries are compared exactly, so the tokens must be stored in lower case as
        // written in the list.
        const auto found = std::find_if(container.Localization.begin(), container.Localization.end(),
                                        [&](const auto& e) { return e.Token == token; });
        ASSERT_NE(found, container.Localization.end()) << token;
        // Guards the two index accesses below. The count is exact, so a third translation would
        // fail as well.
        ASSERT_EQ(found->Translations.size(), 2u) << token;
        EXPECT_FALSE(found->Translations[0].empty()) << token;
        EXPECT_FALSE(found->Translations[1].empty()) << token;
    }
    using GeneralTools::Localization::Language;
    using GeneralTools::Localization::Localization;
    // This is the GeneralTools container, a different class from the Game::Scripts one loaded
    // above. Resetting it first keeps the lookups below from using entries left by an earlier
    // test.
    GeneralTools::Localization::LocalizationsContainer::Reset();
    Localization::ApplyLanguage(Language::En);
    // The entry is stored as "exp3" but found as "EXP3", so the lookup ignores the case of the
    // token.
    EXPECT_EQ(Localization::Localized("EXP3"), "k");
    Localization::ApplyLanguage(Language::Ru);
    EXPECT_EQ(Localization::Localized("setting"), "Настройки");
    // The chosen language is shared state; without these resets Russian would stay in force for
    // tests that run later in the same process.
    Localization::Reset();
    GeneralTools::Localization::LocalizationsContainer::Reset();
}

}  // namespace
