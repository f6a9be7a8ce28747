/*
 * Keeps a session's saved state and carries it in and out of its serialized form. The flags pass
 * through an integer that is filled before a save and read back after a load. A loaded model is
 * merged into the live one, which replaces the region records and then selects a current one
 * again. Lookups by type or region scan a list and take the first match, so the order of insertion
 * decides between duplicates.
 */
#include "game/session/GameModelBase.h"

#include <algorithm>

#include "game/core/BalanceAccess.h"
#include "game/core/save/RequireEntries.h"
#include "game/session/save/LoadedRanges.h"

namespace Game::Scripts {

GeneralTools::Model::BaseModel* GameModelBase::Init() {
    Balance = &CurrentBalance();
    return BaseModel::Init();
}

void GameModelBase::Update(float /*deltaTime*/) {
    // Emptiness is tested again after each action, so an action that keeps postponing itself would
    // never let this loop end.
    while (!_actionsQueue.empty()) {
        // The action leaves the queue before it runs, so a nested Update cannot run it a second
        // time.
        auto action = std::move(_actionsQueue.front());
        _actionsQueue.pop_front();
        // Calling an empty std::function throws, so an empty entry is dropped.
        if (action) {
            action();
        }
    }
}

void GameModelBase::OnBeforeSerialize() {
    // Flag changes made after this point are not in the integer that gets written.
    _serializedFlags = static_cast<std::int32_t>(Flags.Value());
}

void GameModelBase::OnAfterDeserialize() {
    RequireEntries(_params, "_params");
    RequireEntries(_progresses, "_progresses");
    RequireEntries(_datas, "_datas");
    LoadedRanges::ClampParams(_params, "the game:");
    Flags.CopyFrom(static_cast<GameFlag>(_serializedFlags));
}

std::shared_ptr<GameParam> GameModelBase::GetParam(GameParamType type, bool createIfNotExists) {
    const auto found = std::find_if(_params.begin(), _params.end(),
                                    [type](const auto& param) { return param->Type() == type; });
    if (found != _params.end()) {
        return *found;
    }
    // The new parameter is also stored, so the next call for this type finds it instead of
    // creating another.
    return createIfNotExists ? CreateParam(type, 0) : nullptr;
}

std::vector<GameParamType> GameModelBase::GetCurrentParams() const {
    std::vector<GameParamType> types;
    types.reserve(_params.size());
    for (const auto& param : _params) {
        types.push_back(param->Type());
    }
    return types;
}

bool GameModelBase::HasParam(GameParamType type) const {
    return std::any_of(_params.begin(), _params.end(),
                       [type](const auto& param) { return param->Type() == type; });
}

std::shared_ptr<GameProgress> GameModelBase::CreateProgress(GameParamType type, float target, bool looped) {
    auto progress = std::make_shared<GameProgress>(type, target, looped);
    // An existing progress of the same type is not looked for: a second one is stored, but
    // GetProgress goes on returning the first.
    _progresses.push_back(progress);
    return progress;
}

std::shared_ptr<GameProgress> GameModelBase::GetProgress(GameParamType type) const {
    const auto found = std::find_if(_progresses.begin(), _progresses.end(),
                                    [type](const auto& progress) { return progress->Type() == type; });
    return found == _progresses.end() ? nullptr : *found;
}

int GameModelBase::GetCurrentRegion() const {
    if (CurrentData) {
        return CurrentData->Region();
    }
    return _datas.empty() ? 0 : _datas.front()->Region();
}

void GameModelBase::InitGameData() {
    if (_datas.empty()) {
        _datas.push_back(std::make_shared<GameData>(1));
    }
    CurrentData = _datas.front();
}

void GameModelBase::SetGameData(int region) {
    if (region == -1) {
        InitGameData();
        return;
    }
    const auto found = std::find_if(_datas.begin(), _datas.end(),
                                    [region](const auto& data) { return data->Region() == region; });
    if (found != _datas.end()) {
        CurrentData = *found;
        return;
    }
    // The list and CurrentData share this one object, so changes made through CurrentData are part
    // of what is saved.
    CurrentData = std::make_shared<GameData>(region);
    _datas.push_back(CurrentData);
}

std::shared_ptr<GameParam> GameModelBase::CreateParam(GameParamType type, float baseValue) {
    auto param = std::make_shared<GameParam>(type, baseValue);
    _params.push_back(param);
    return param;
}

void GameModelBase::CopyFrom(const GameModelBase& source) {
    GameParam::MergeByType(_params, source._params);
    GameProgress::MergeByType(_progresses, source._progresses);

    DataList datas;
    datas.reserve(source._datas.size());
    for (const auto& loaded : source._datas) {
        // Each loaded record is copied into a fresh object, so the live model shares no region
        // record with the source.
        auto data = std::make_shared<GameData>(LoadedRanges::KnownRegion(loaded->Region()));
        data->CopyFrom(*loaded);
        datas.push_back(std::move(data));
    }
    _datas = std::move(datas);
    // The old current record is no longer in the list; InitGameData then makes the first loaded
    // record current.
    CurrentData = nullptr;
    // A saved game without any region record would leave no current region: start region 1 afresh.
    InitGameData();

    Flags.CopyFrom(source.Flags.Value());
}

}  // namespace Game::Scripts
