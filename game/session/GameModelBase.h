#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/events/FlagsContainer.h"
#include "framework/model/BaseModel.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameFlag.h"
#include "game/core/interfaces/IModelWithParam.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/GameProgress.h"
#include "game/session/GameData.h"

namespace Game::Scripts {

// What the saved game keeps of a session: the persistent flags, the global parameters and progresses, and
// one record per region with the current one (the game keeps a single record and raises its region).
class GameModelBase : public GeneralTools::Model::BaseModel, public IModelWithParam {
public:
    using ParamList = std::vector<std::shared_ptr<GameParam>>;
    using ProgressList = std::vector<std::shared_ptr<GameProgress>>;
    using DataList = std::vector<std::shared_ptr<GameData>>;

    // Takes the balance.
    BaseModel* Init() override;
    // Runs the postponed actions, first in first out, until none is left (actions queued meanwhile run
    // too). The model's own components and timed invocations are not advanced.
    void Update(float deltaTime) override;

    // The serializer's hooks: the flag set is written through _serializedFlags.
    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();

    // The first global parameter of that type; a missing one is created (level 1, value 0) when asked.
    std::shared_ptr<GameParam> GetParam(GameParamType type, bool createIfNotExists) override;
    std::vector<GameParamType> GetCurrentParams() const override;
    bool HasParam(GameParamType type) const;
    std::shared_ptr<GameProgress> CreateProgress(GameParamType type, float target, bool looped);
    std::shared_ptr<GameProgress> GetProgress(GameParamType type) const;

    // The region of the current record; without one the region of the first record; without any, 0.
    int GetCurrentRegion() const;

    // The balance asset, kept for the whole run.
    const GameBalance* Balance = nullptr;
    GeneralTools::FlagsContainer<GameFlag> Flags;
    std::shared_ptr<GameData> CurrentData;

    const DataList& Datas() const { return _datas; }
    const ParamList& Params() const { return _params; }
    const ProgressList& Progresses() const { return _progresses; }

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(GameModelBase, _serializedFlags),
                          FRONTIER_FIELD(GameModelBase, _params), FRONTIER_FIELD(GameModelBase, _progresses),
                          FRONTIER_FIELD(GameModelBase, _datas)};
    }

protected:
    // The first record becomes current; without any, a new region-1 record is made and appended.
    void InitGameData();
    // Region -1 selects the first record; another region selects (or makes) that region's record.
    void SetGameData(int region);
    // A new global parameter whose source value and value are baseValue, set without an event.
    std::shared_ptr<GameParam> CreateParam(GameParamType type, float baseValue);
    void PostponeAction(std::function<void()> action) { _actionsQueue.push_back(std::move(action)); }

    // The merge of a loaded model into this live one: parameters and progresses by type, the region
    // records rebuilt from the loaded ones, the flags.
    void CopyFrom(const GameModelBase& source);

    std::int32_t _serializedFlags = 0;
    ParamList _params;
    ProgressList _progresses;
    DataList _datas;

private:
    std::deque<std::function<void()>> _actionsQueue;
};

}  // namespace Game::Scripts
