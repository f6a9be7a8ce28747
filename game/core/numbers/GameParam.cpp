#include "game/core/numbers/GameParam.h"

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
    BigNumber::CopyFrom(source);
    if (_level != source._level) {
        _level = source._level;
        LevelChanged.Invoke();
    }
}

std::string GameParam::ToString() const {
    return Engine::Format("({0}: {1})", Engine::EnumName(_type), Value());
}

}  // namespace Game::Scripts
