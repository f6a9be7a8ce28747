/*
 * Returns the loaded balance instance, or a shared default one built on first need.
 */
#include "game/core/BalanceAccess.h"

namespace Game::Scripts {

const GameBalance& CurrentBalance() {
    if (const GameBalance* balance = GameBalance::Instance()) {
        return *balance;
    }
    static const GameBalance EMPTY;
    return EMPTY;
}

}  // namespace Game::Scripts
