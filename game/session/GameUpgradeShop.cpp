/*
 * Forwards the upgrade windows' questions and purchases to the registered game model, its current
 * region data or its player. No state is kept between calls, so a model registered later is picked
 * up by the next one. Paying and upgrading are separate steps: SpendAll takes the cost and reports
 * whether it did, and the upgrade calls themselves check no price.
 */
#include "game/session/GameUpgradeShop.h"

#include <map>

#include "framework/model/Models.h"
#include "game/session/GameModel.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

namespace {

std::shared_ptr<GameModel> Game() {
    return GeneralTools::Model::Models::Get<GameModel>();
}

}  // namespace

std::shared_ptr<GameParam> GameUpgradeShop::RegionParam(GameParamType type) {
    const auto game = Game();
    if (!game || !game->CurrentData) {
        // Belongs to no region and is new on each call, so callers get a non-null parameter, but
        // changes to it reach no region data.
        return std::make_shared<GameParam>(type);
    }
    return game->CurrentData->GetParam(type, true);
}

bool GameUpgradeShop::IsEnough(GameParamType type, float amount) {
    const auto game = Game();
    return game && game->CurrentData && game->IsEnough(type, amount);
}

bool GameUpgradeShop::SpendAll(const std::vector<ResourceValue>& cost) {
    const auto game = Game();
    if (!game || !game->CurrentData) {
        return false;
    }
    // A resource named twice must be covered by its total.
    std::map<GameParamType, float> totals;
    for (const ResourceValue& item : cost) {
        // Two entries of 60 for one resource add up to 120 and are refused against a stock of 100,
        // though each alone would pass.
        totals[item.ResourceType] += static_cast<float>(item.Value);
    }
    // Every total is checked before the first is spent, so a refusal leaves the stock untouched.
    // An empty cost passes and returns true.
    for (const auto& [type, amount] : totals) {
        if (amount < 0 || !game->IsEnough(type, amount)) {
            return false;
        }
    }
    for (const auto& [type, amount] : totals) {
        game->SpendResource(type, amount);
    }
    return true;
}

bool GameUpgradeShop::HasFlag(GameFlag flag) {
    const auto game = Game();
    return game && game->Flags.Has(flag);
}

void GameUpgradeShop::ClearFlag(GameFlag flag) {
    if (const auto game = Game()) {
        game->Flags.Clear(flag);
    }
}

// Null without a player, unlike RegionParam, which falls back to a new parameter.
std::shared_ptr<GameParam> GameUpgradeShop::PlayerParam(GameParamType type) {
    const auto game = Game();
    return game && game->Player() ? game->Player()->GetParam(type, 0.0f, true) : nullptr;
}

double GameUpgradeShop::PlayerParamValue(GameParamType type, int level) {
    const auto game = Game();
    return game && game->Player() ? game->Player()->GetParamValue(type, level) : 0.0;
}

void GameUpgradeShop::UpgradePlayerParam(GameParamType type) {
    if (const auto game = Game(); game && game->Player()) {
        game->Player()->UpgradeParam(type);
    }
}

void GameUpgradeShop::UpgradeTools(MiningToolType tool) {
    if (const auto game = Game()) {
        game->UpgradeTools(tool);
    }
}

void GameUpgradeShop::InputOn() {
    if (const auto game = Game()) {
        game->InputOn();
    }
}

void GameUpgradeShop::InputOff() {
    if (const auto game = Game()) {
        game->InputOff();
    }
}

}  // namespace Game::Scripts
