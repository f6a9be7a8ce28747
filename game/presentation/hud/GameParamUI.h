#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// A UI element that shows one game value, of the type ParamType.
class GameParamUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    GameParamType ParamType() const { return _paramType; }
    void SetParamType(GameParamType type) { _paramType = type; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_paramType", &GameParamUI::_paramType)};
    }

private:
    GameParamType _paramType = GameParamType::None;
};

}  // namespace Game::Scripts
