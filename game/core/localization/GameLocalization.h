#pragma once

#include <string>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "framework/localization/Localization.h"
#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// The game's enumeration values as localization tokens: a GameParamType is "param_<name>" (param_Wood), any
// other value its name; a description is the token followed by "_desc".
class GameLocalization {
public:
    template <Engine::NamedEnum E>
    static std::string Token(E value) {
        if constexpr (std::is_same_v<E, GameParamType>) {
            return "param_" + Engine::EnumName(value);
        } else {
            return Engine::EnumName(value);
        }
    }

    template <Engine::NamedEnum E, class... Values>
    static std::string Localized(E value, const Values&... values) {
        return GeneralTools::Localization::Localization::Localized(std::string_view(Token(value)), values...);
    }

    template <Engine::NamedEnum E, class... Values>
    static std::string LocalizedDescription(E value, const Values&... values) {
        return GeneralTools::Localization::Localization::LocalizedDescription(std::string_view(Token(value)),
                                                                              values...);
    }
};

}  // namespace Game::Scripts
