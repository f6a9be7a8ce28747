/*
 * Keeps one region's parameters and progresses in two lists that are searched by type, and fills
 * them with starting entries from the balance. _level and _exp point at entries of those same
 * lists, so levelling up needs no search. Experience goes through IncreaseExperience into the
 * progress, whose completion event calls OnLevelComplete to raise the level and set the next
 * target. A loaded record is checked and clamped in OnAfterDeserialize, and CopyFrom takes such a
 * record into the live one.
 */
#include "game/session/GameData.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/core/BalanceAccess.h"
#include "game/core/save/RequireEntries.h"
#include "game/session/save/LoadedRanges.h"

namespace Game::Scripts {

GameData::GameData(int region)
    : _region(region),
      _tilesSaveData(std::make_shared<Scripts::TilesSaveData>()),
      _unitsSaveData(std::make_shared<Scripts::UnitsSaveData>()),
      _balance(&CurrentBalance()) {
    // Soft money starts at 0 here; GameModel::Init raises it to the balance's StartSoft through
    // AddMoney.
    CreateParam(GameParamType::Soft, 0);
    CreateParam(GameParamType::Hard, static_cast<float>(_balance->StartHard));
    for (const auto type :
         {GameParamType::SpeedPrice, GameParamType::HealthPrice, GameParamType::AgilityPrice,
          GameParamType::LeadershipPrice, GameParamType::WaiterPurchased, GameParamType::UnitPrice,
          GameParamType::WeaponUpgradeLevel, GameParamType::AxeUpgradeLevel,
          GameParamType::PickUpgradeLevel}) {
        CreateParam(type, 0);
    }
    // _level shares this entry with _params, so a level-up is also visible through GetParam.
    _level = CreateParam(GameParamType::PlayerLevel, 1);

    const auto& progressions = _balance->PlayerProgressions;
    const auto found = std::find_if(progressions.begin(), progressions.end(),
                                    [](const auto& p) { return p.Param == GameParamType::ExpToLevelUp; });
    if (found == progressions.end()) {
        Engine::Log::Error("Can`t find Progression with Type {0}",
                           Engine::EnumName(GameParamType::ExpToLevelUp));
        // _exp stays null here, so IncreaseExperience does nothing and GetProgress finds no
        // experience entry.
        return;
    }
    // Stored before the handler is added, because OnLevelComplete reads it for the next target.
    _expToLevelUp = *found;
    _exp = CreateProgress(GameParamType::PlayerLevel, _expToLevelUp->GetValue(_level->Level()), false);
    _expCompletedHandler = _exp->CompletedEvent.Add([this] { OnLevelComplete(); });
}

GameData::~GameData() {
    // The progress may be held elsewhere (the HUD keeps it); it must not call back into a gone record.
    if (_exp) {
        _exp->CompletedEvent.Remove(_expCompletedHandler);
    }
}

// Without createIfNotExists a missing type gives null, so such callers must check the result.
std::shared_ptr<GameParam> GameData::GetParam(GameParamType type, bool createIfNotExists) {
    const auto found = std::find_if(_params.begin(), _params.end(),
                                    [type](const auto& param) { return param->Type() == type; });
    if (found != _params.end()) {
        return *found;
    }
    return createIfNotExists ? CreateParam(type, 0) : nullptr;
}

bool GameData::HasParam(GameParamType type) const {
    return std::any_of(_params.begin(), _params.end(),
                       [type](const auto& param) { return param->Type() == type; });
}

// Appends without looking for an entry of the same type. GetParam would go on returning the
// earlier one, so callers make sure that the type is missing.
std::shared_ptr<GameParam> GameData::CreateParam(GameParamType type, float baseValue) {
    auto param = std::make_shared<GameParam>(type, baseValue);
    _params.push_back(param);
    return param;
}

std::shared_ptr<GameProgress> GameData::CreateProgress(GameParamType type, float target, bool looped) {
    auto progress = std::make_shared<GameProgress>(type, target, looped);
    _progresses.push_back(progress);
    return progress;
}

std::shared_ptr<GameProgress> GameData::GetProgress(GameParamType type) const {
    const auto found = std::find_if(_progresses.begin(), _progresses.end(),
                                    [type](const auto& progress) { return progress->Type() == type; });
    return found == _progresses.end() ? nullptr : *found;
}

std::vector<GameParamType> GameData::GetCurrentParams() const {
    std::vector<GameParamType> types;
    types.reserve(_params.size());
    for (const auto& param : _params) {
        types.push_back(param->Type());
    }
    return types;
}

void GameData::IncreaseExperience(float exp) {
    // Without an experience progression there is nothing to fill (the record logged that when it was made).
    // A progress that is not running takes no change, so the carry would never shrink: stop there.
    while (_exp && exp > 0 && _exp->GetState() == Progress::State::Active) {
        // The surplus is worked out before Change, since completing the progress raises the target
        // and resets the value. With 7 of 10 filled, a grant of 8 carries 8 + 7 - 10 = 5 into the
        // next level.
        float carry = 0;
        const float current = _exp->CurrentValue();
        const float target = _exp->TargetValue();
        if (current + exp > target) {
            carry = exp + static_cast<float>(static_cast<int>(current)) -
                    static_cast<float>(static_cast<int>(target));
        }
        _exp->Change(exp, true);
        exp = carry;
    }
}

// Runs inside the Change call of IncreaseExperience, through the completion event. The level goes
// up first because the new target is looked up by it.
void GameData::OnLevelComplete() {
    _level->IncLevel();
    // The progress is Completed at this moment, so the new target does not complete it again.
    _exp->SetTargetValue(_expToLevelUp->GetValue(_level->Level()));
    // IncreaseExperience spends its carry only if the progress is Active again after this.
    _exp->Reset();
}

void GameData::ClearParam() {
    // Both save data objects are emptied in place, so pointers handed out by the getters still
    // refer to this record's data.
    _tilesSaveData->Clear();
    _unitsSaveData->Clear();
    GetParam(GameParamType::WaiterPurchased, true)->SetValue(0);
    GetParam(GameParamType::UnitPrice, true)->SetValue(0);
    for (const auto& resource : _balance->ResourceConfigs) {
        GetParam(resource.ResourceType, true)->SetValue(0);
    }
}

void GameData::CopyFrom(const GameData& source) {
    GameParam::MergeByType(_params, source._params);
    GameProgress::MergeByType(_progresses, source._progresses);
    // The pointers are shared and the contents are not copied: afterwards both records refer to
    // the same tile and unit data.
    _tilesSaveData = source._tilesSaveData;
    _unitsSaveData = source._unitsSaveData;
}

void GameData::OnAfterDeserialize() {
    // Checked first, because the steps below dereference both pointers.
    if (!_tilesSaveData || !_unitsSaveData) {
        throw Engine::DataError("a region record lacks its tile or unit save data");
    }
    RequireEntries(_params, "_params");
    RequireEntries(_progresses, "_progresses");
    RequireEntries(_tilesSaveData->Datas, "_tilesSaveData");
    LoadedRanges::ClampParams(_params, Engine::Format("region {0}:", _region));
    LoadedRanges::ClampTiles(*_tilesSaveData);
    LoadedRanges::ClampUnits(*_unitsSaveData);
}

}  // namespace Game::Scripts
