/*
 * Gathers the game's tunable numbers in one object that is both a singleton asset and a target of
 * the sheet import. The field list at the end ties the two together: it names the members to fill,
 * while the members hold either a scalar, a nested settings record or a table of records. Tables
 * are plain vectors without an index, so a lookup is a scan by the record's key field. The engine
 * loop's reset drops the balance, and the next use reads it anew.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/sheets/IParsable.h"
#include "framework/tools/SingletonDataAsset.h"
#include "game/core/balance/AICustomerConfig.h"
#include "game/core/balance/AdOffersConfig.h"
#include "game/core/balance/BasePointConfig.h"
#include "game/core/balance/CoinConfig.h"
#include "game/core/balance/CollectConfig.h"
#include "game/core/balance/DayCycleData.h"
#include "game/core/balance/InteractableObjectData.h"
#include "game/core/balance/LevelUpReward.h"
#include "game/core/balance/MathProgression.h"
#include "game/core/balance/MobPrice.h"
#include "game/core/balance/OfferConfig.h"
#include "game/core/balance/ParamDescription.h"
#include "game/core/balance/PointPriceConfig.h"
#include "game/core/balance/PointProgression.h"
#include "game/core/balance/ResourceConfig.h"
#include "game/core/balance/ToolUpgradeConfig.h"
#include "game/core/balance/UnitConfig.h"

namespace Game::Scripts {

// The balance data asset ("GameBalance"): every tunable number of the game. The asset build fills it from
// the sheets in data/balance: the scalar constants from the sheet "Constants", every table from the sheet
// named like its field. Readers look records up as the first whose key matches. Reached through
// SingletonDataAsset<GameBalance>::Instance().
class GameBalance : public GeneralTools::Tools::SingletonDataAsset<GameBalance>,
                    public SheetParse::IParsable {
public:
    int MaxLevel = 0;
    bool Ad = false;
    float ShowInterDelay = 0;
    float SoftForRespawn = 0;
    int SoftForAd = 0;
    float YMapRotate = 0;
    // This percentage and the minimum below start at 20 rather than zero, so they are non-zero
    // even in a balance that was not filled from the sheets.
    float DropResourcesPercent = 20;
    int MinDropResourcesAmount = 20;
    int StartSoft = 0;
    int StartHard = 0;
    int ExpPerTile = 0;
    // Keyed by Level. A level without a record has no match, so a reader must handle finding
    // nothing.
    std::vector<LevelUpReward> LevelUpRewards;
    // Keyed by Number, the soldier's ordinal, not by the position in the vector.
    std::vector<MobPrice> MobPrices;
    std::vector<ResourceConfig> ResourceConfigs;
    std::vector<ParamDescription> ParamDescriptions;
    std::vector<UnitConfig> UnitConfigs;
    // The type is written with its namespace because the member has the same name; unqualified,
    // the name would change its meaning inside the class, which C++ does not allow. The other
    // members named like their type do the same.
    Game::Scripts::AICustomerConfig AICustomerConfig;
    Game::Scripts::CollectConfig CollectConfig;
    // Keyed by station type. BasePointConfig::GetParam then searches within the record found and
    // supplies a default for a parameter that is not listed.
    std::vector<BasePointConfig> BasePointConfigs;
    std::vector<InteractableObjectData> InteractableObjectDatas;
    // Plain numbers without a key field, so only the position tells the entries apart and
    // reordering them changes their meaning.
    std::vector<int> WaitersPrice;
    Game::Scripts::CoinConfig CoinConfig;
    // Its night tint has a default of its own, while the durations start at zero.
    Game::Scripts::DayCycleData DayCycleData;
    std::vector<OfferConfig> Offers;
    std::vector<AdOffersConfig> AdOffersConfigs;
    float DurationHudOfferTimer = 0;
    float HudOfferDelay = 0;
    // The install-attribution service's developer key and application id; empty unless configured.
    std::string AttributionDevKey;
    std::string AttributionAppId;
    double SpendMoneyDelay = 0;
    // Keyed by parameter; MathProgression::GetValue turns a record into a number. With BaseValue
    // 10, AddedValue 2 and MaxLevel 5, level 3 gives 10 + 2 * 2 = 14.
    std::vector<MathProgression> PlayerProgressions;
    // Keyed by parameter and station type together: a parameter may have several records as long
    // as their Points lists do not share a type.
    std::vector<PointProgression> PointProgressions;
    // The element type needs its namespace here for the same reason as the nested records above.
    std::vector<Game::Scripts::PointPriceConfig> PointPriceConfig;
    std::vector<ToolUpgradeConfig> ToolsUpgradeConfig;

    // The balance needs no finishing after an import.
    void OnParsed() override {}

    static constexpr std::string_view TABLE_SHEET_NAME = "Constants";
    // Lists every data member declared above. A member added without an entry here is not seen by
    // code that walks the list and keeps its default, and renaming a table also means renaming its
    // sheet.
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(GameBalance, MaxLevel),
                          FRONTIER_FIELD(GameBalance, Ad),
                          FRONTIER_FIELD(GameBalance, ShowInterDelay),
                          FRONTIER_FIELD(GameBalance, SoftForRespawn),
                          FRONTIER_FIELD(GameBalance, SoftForAd),
                          FRONTIER_FIELD(GameBalance, YMapRotate),
                          FRONTIER_FIELD(GameBalance, DropResourcesPercent),
                          FRONTIER_FIELD(GameBalance, MinDropResourcesAmount),
                          FRONTIER_FIELD(GameBalance, StartSoft),
                          FRONTIER_FIELD(GameBalance, StartHard),
                          FRONTIER_FIELD(GameBalance, ExpPerTile),
                          FRONTIER_FIELD(GameBalance, LevelUpRewards),
                          FRONTIER_FIELD(GameBalance, MobPrices),
                          FRONTIER_FIELD(GameBalance, ResourceConfigs),
                          FRONTIER_FIELD(GameBalance, ParamDescriptions),
                          FRONTIER_FIELD(GameBalance, UnitConfigs),
                          FRONTIER_FIELD(GameBalance, AICustomerConfig),
                          FRONTIER_FIELD(GameBalance, CollectConfig),
                          FRONTIER_FIELD(GameBalance, BasePointConfigs),
                          FRONTIER_FIELD(GameBalance, InteractableObjectDatas),
                          FRONTIER_FIELD(GameBalance, WaitersPrice),
                          FRONTIER_FIELD(GameBalance, CoinConfig),
                          FRONTIER_FIELD(GameBalance, DayCycleData),
                          FRONTIER_FIELD(GameBalance, Offers),
                          FRONTIER_FIELD(GameBalance, AdOffersConfigs),
                          FRONTIER_FIELD(GameBalance, DurationHudOfferTimer),
                          FRONTIER_FIELD(GameBalance, HudOfferDelay),
                          FRONTIER_FIELD(GameBalance, AttributionDevKey),
                          FRONTIER_FIELD(GameBalance, AttributionAppId),
                          FRONTIER_FIELD(GameBalance, SpendMoneyDelay),
                          FRONTIER_FIELD(GameBalance, PlayerProgressions),
                          FRONTIER_FIELD(GameBalance, PointProgressions),
                          FRONTIER_FIELD(GameBalance, PointPriceConfig),
                          FRONTIER_FIELD(GameBalance, ToolsUpgradeConfig)};
    }
};

}  // namespace Game::Scripts
