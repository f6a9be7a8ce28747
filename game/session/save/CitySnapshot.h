#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/save/DateTime.h"

namespace Game::Scripts {

class GameModel;
class UnitContainer;
class BasePointContainer;

// The saved game's root record. Its parts are kept as JSON texts inside it (the game model, each unit
// group and the point container), so the stored text is JSON that holds further JSON in its strings.
// Writing fills the texts from the live objects; reading parses them into new, unstarted objects that the
// loader then merges into the live ones.
class CitySnapshot {
public:
    CitySnapshot();
    ~CitySnapshot();

    std::shared_ptr<GameModel> Game;
    DateTime Time;
    std::shared_ptr<UnitContainer> PlayerContainer;
    std::shared_ptr<UnitContainer> CustomerContainer;
    std::shared_ptr<UnitContainer> WaiterContainer;
    std::shared_ptr<Scripts::BasePointContainer> BasePointContainer;
    // 0 when written; when read, the number in _versionStr. Nothing else reads it.
    int Version = 0;

    void OnBeforeSerialize();
    // Throws Engine::DataError when a part cannot be read; nothing of the record is then usable.
    void OnAfterDeserialize();

    static constexpr auto Fields() {
        return std::tuple{
            FRONTIER_FIELD(CitySnapshot, Version),      FRONTIER_FIELD(CitySnapshot, _gameStr),
            FRONTIER_FIELD(CitySnapshot, _timeStr),     FRONTIER_FIELD(CitySnapshot, _versionStr),
            FRONTIER_FIELD(CitySnapshot, _playerStr),   FRONTIER_FIELD(CitySnapshot, _waiterStr),
            FRONTIER_FIELD(CitySnapshot, _customerStr), FRONTIER_FIELD(CitySnapshot, _basePointStr)};
    }

private:
    std::string _gameStr;
    std::string _timeStr;
    std::string _versionStr;
    std::string _playerStr;
    std::string _waiterStr;
    std::string _customerStr;
    std::string _basePointStr;
};

}  // namespace Game::Scripts
