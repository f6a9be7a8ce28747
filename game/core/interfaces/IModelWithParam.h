#pragma once

#include <memory>
#include <vector>

#include "game/core/enums/GameParamType.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

// A model that hands out its GameParams by type; the game model is one.
class IModelWithParam {
public:
    virtual ~IModelWithParam() = default;
    // The parameter of that type; a missing one is created when asked (else null).
    virtual std::shared_ptr<GameParam> GetParam(GameParamType type, bool createIfNotExists) = 0;
    // The types held.
    virtual std::vector<GameParamType> GetCurrentParams() const = 0;
};

}  // namespace Game::Scripts
