/*
 * Adds a level and type-keyed lists to the base number. Level and value have separate events, and
 * both list functions search linearly and hand on the existing object rather than replacing it,
 * which keeps subscriptions alive.
 */
#include "game/core/numbers/GameParam.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace Game::Scripts {

void GameParam::IncLevel() {
    ++_level;
    LevelChanged.Invoke();
}

void GameParam::SetLevel(int level) {
    _level = level;
    LevelChanged.Invoke();
}

void GameParam::CopyFrom(const GameParam& source) {
    // The value goes first, so a handler of UpdatedEvent still sees the old level here.
    BigNumber::CopyFrom(source);
    if (_level != source._level) {
        _level = source._level;
        LevelChanged.Invoke();
    }
}

std::string GameParam::ToString() const {
    return Engine::Format("({0}: {1})", Engine::EnumName(_type), Value());
}

void GameParam::MergeByType(std::vector<std::shared_ptr<GameParam>>& destination,
                            const std::vector<std::shared_ptr<GameParam>>& source) {
    // Entries of both lists must not be null. If the loaded list repeats a type, the later entry
    // finds the object of the earlier one and its values win.
    for (const auto& loaded : source) {
        const auto type = loaded->Type();
        auto found = std::find_if(destination.begin(), destination.end(),
                                  [type](const auto& live) { return live->Type() == type; });
        std::shared_ptr<GameParam> live;
        if (found == destination.end()) {
            live = std::make_shared<GameParam>(type);
            destination.push_back(live);
        } else {
            live = *found;
        }
        live->CopyFrom(*loaded);
    }
}

std::shared_ptr<GameParam> GameParam::FindOrAdd(std::vector<std::shared_ptr<GameParam>>& params,
                                                GameParamType type, float value, bool createIfNotExists) {
    for (const auto& param : params) {
        // Null entries are skipped here, unlike in MergeByType.
        if (param && param->Type() == type) {
            return param;
        }
    }
    if (!createIfNotExists) {
        return nullptr;
    }
    auto created = std::make_shared<GameParam>(type, value);
    params.push_back(created);
    return created;
}

}  // namespace Game::Scripts
