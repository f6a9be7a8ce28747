#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/events/Event.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/GameProgress.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/TilesSaveData.h"
#include "game/units/UnitsSaveData.h"

namespace Game::Scripts {

// The saved progress of one region: money, resources, upgrade prices, tool levels (the levels of the tool
// parameters), the player level with its experience progress, and the save data of the region's tiles and
// units. The game keeps one record and raises its region in place at every level change. The record levels
// the player up when the experience progress completes.
class GameData {
public:
    using ParamList = std::vector<std::shared_ptr<GameParam>>;
    using ProgressList = std::vector<std::shared_ptr<GameProgress>>;

    // Region 0 is the blank record that a saved game is read into.
    explicit GameData(int region = 0);
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    int Region() const { return _region; }
    // The types are named with their namespace here because the getters take their names.
    const std::shared_ptr<Scripts::TilesSaveData>& TilesSaveData() const { return _tilesSaveData; }
    const std::shared_ptr<Scripts::UnitsSaveData>& UnitsSaveData() const { return _unitsSaveData; }
    const DateTime& WentBackgroundTime() const { return _wentBackgroundTime; }
    const ParamList& Params() const { return _params; }
    const ProgressList& Progresses() const { return _progresses; }

    // The first parameter of that type; a missing one is created (level 1, value 0) when asked.
    std::shared_ptr<GameParam> GetParam(GameParamType type, bool createIfNotExists = false);
    bool HasParam(GameParamType type) const;
    std::shared_ptr<GameProgress> CreateProgress(GameParamType type, float target, bool looped);
    std::shared_ptr<GameProgress> GetProgress(GameParamType type) const;
    std::vector<GameParamType> GetCurrentParams() const;

    // Grants experience; a grant beyond what the level still needs levels up as often as it covers.
    void IncreaseExperience(float exp);
    // A level change: the per-level save data are emptied and the region's resources are set to 0. The
    // player level, experience, tool levels, upgrade prices and money are kept (unless money is listed as
    // a resource of the balance).
    void ClearParam();
    void IncRegion() { ++_region; }
    void FillPlayerLevelProgress() {}

    // Takes over a loaded record: parameters and progresses merged by type into the live objects (so their
    // subscribers stay), the tile and unit save data taken as they are.
    void CopyFrom(const GameData& source);

    // A loaded record must have every part it will be merged from.
    void OnAfterDeserialize();

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(GameData, _region), FRONTIER_FIELD(GameData, _params),
                          FRONTIER_FIELD(GameData, _progresses), FRONTIER_FIELD(GameData, _tilesSaveData),
                          FRONTIER_FIELD(GameData, _unitsSaveData)};
    }

private:
    std::shared_ptr<GameParam> CreateParam(GameParamType type, float baseValue);
    void OnLevelComplete();

    int _region = 0;
    ParamList _params;
    ProgressList _progresses;
    std::shared_ptr<Scripts::TilesSaveData> _tilesSaveData;
    std::shared_ptr<Scripts::UnitsSaveData> _unitsSaveData;
    const GameBalance* _balance;
    std::shared_ptr<GameParam> _level;
    std::shared_ptr<GameProgress> _exp;
    GeneralTools::Event<>::Id _expCompletedHandler = 0;
    std::optional<MathProgression> _expToLevelUp;
    DateTime _wentBackgroundTime;
};

}  // namespace Game::Scripts
