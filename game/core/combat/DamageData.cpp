/*
 * Formats a hit as text; the text leaves out whether the amount is a percentage.
 */
#include "game/core/combat/DamageData.h"

#include "engine/core/Format.h"

namespace Game::Scripts {

std::string DamageData::ToString() const {
    return Engine::Format("DamageData: Amount - {0}, SideType - {1}", _amount, Engine::EnumName(_side));
}

}  // namespace Game::Scripts
