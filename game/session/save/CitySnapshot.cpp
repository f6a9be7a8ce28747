#include "game/session/save/CitySnapshot.h"

#include <charconv>

#include "engine/core/Json.h"
#include "game/core/save/RequireEntries.h"
#include "game/session/GameModel.h"
#include "game/session/save/GameSave.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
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

// {"All": [units]}; the units restored inert from the last loaded game are left out when asked. A null
// group saves as an empty one.
std::string GroupText(const UnitContainer* group, bool skipRestored) {
    Engine::Json all = Engine::Json::array();
    if (group) {
        for (const auto& unit : group->GetAll()) {
            if (skipRestored && GameSave::IsRestoredInert(unit)) {
                continue;
            }
            all.push_back(Engine::ToJson(*unit));
        }
    }
    Engine::Json record = Engine::Json::object();
    record["All"] = std::move(all);
    return record.dump();
}

std::shared_ptr<UnitContainer> ReadGroup(const std::string& text, const char* key) {
    try {
        auto group = std::make_shared<UnitContainer>();
        Engine::FromJsonText(text, *group);
        RequireEntries(group->GetAll(), "All");
        return group;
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
    _playerStr = GroupText(PlayerContainer.get(), false);
    _waiterStr = GroupText(WaiterContainer.get(), true);
    _customerStr = GroupText(CustomerContainer.get(), true);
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
