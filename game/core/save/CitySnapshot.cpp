#include "game/core/save/CitySnapshot.h"

#include <charconv>

#include "engine/core/Json.h"
#include "game/core/GameModel.h"
#include "game/core/UnitGroups.h"
#include "game/core/save/GameSave.h"
#include "game/world/BasePointContainer.h"

namespace Game::Scripts {

namespace {

constexpr const char* VERSION = "1";

template <class T>
std::shared_ptr<T> ReadPart(const std::string& text, const char* key) {
    auto part = std::make_shared<T>();
    try {
        Engine::FromJsonText(text, *part);
    } catch (const Engine::DataError& error) {
        throw Engine::DataError(std::string(key) + ": " + error.what());
    }
    return part;
}

std::shared_ptr<UnitContainer> ReadGroup(const std::string& text, const char* key) {
    try {
        return UnitGroups::FromText(text);
    } catch (const Engine::DataError& error) {
        throw Engine::DataError(std::string(key) + ": " + error.what());
    }
}

}  // namespace

CitySnapshot::CitySnapshot() = default;
CitySnapshot::~CitySnapshot() = default;

void CitySnapshot::OnBeforeSerialize() {
    _gameStr = Game ? Engine::ToJsonText(*Game) : std::string();
    _timeStr = Time.ToText();
    // The units restored from the last loaded game into the enemy and support groups stay inert until the
    // next level change; written again on every start, they would pile up in the saved game.
    _playerStr = UnitGroups::ToText(PlayerContainer.get(), false);
    _waiterStr = UnitGroups::ToText(WaiterContainer.get(), true);
    _customerStr = UnitGroups::ToText(CustomerContainer.get(), true);
    _basePointStr = BasePointContainer ? Engine::ToJsonText(*BasePointContainer) : std::string();
    _versionStr = VERSION;
}

void CitySnapshot::OnAfterDeserialize() {
    Game = ReadPart<GameModel>(_gameStr, "_gameStr");
    const auto time = DateTime::Parse(_timeStr);
    if (!time) {
        throw Engine::DataError("_timeStr: not a date: \"" + _timeStr + "\"");
    }
    Time = *time;
    PlayerContainer = ReadGroup(_playerStr, "_playerStr");
    WaiterContainer = ReadGroup(_waiterStr, "_waiterStr");
    CustomerContainer = ReadGroup(_customerStr, "_customerStr");
    BasePointContainer = ReadPart<Scripts::BasePointContainer>(_basePointStr, "_basePointStr");
    // Nothing reads the version, so a text that is not a number is taken as 0 rather than refusing the game.
    Version = 0;
    std::from_chars(_versionStr.data(), _versionStr.data() + _versionStr.size(), Version);
}

}  // namespace Game::Scripts
