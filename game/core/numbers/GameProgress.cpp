/*
 * Merges loaded progresses into the live list in place, matching by type and copying through
 * CopyFrom. Neither list may hold null entries, and a repeated loaded type writes to the same live
 * object, so its last entry is applied last.
 */
#include "game/core/numbers/GameProgress.h"

#include <algorithm>

namespace Game::Scripts {

void GameProgress::MergeByType(std::vector<std::shared_ptr<GameProgress>>& destination,
                               const std::vector<std::shared_ptr<GameProgress>>& source) {
    for (const auto& loaded : source) {
        const auto type = loaded->Type();
        auto found = std::find_if(destination.begin(), destination.end(),
                                  [type](const auto& live) { return live->Type() == type; });
        std::shared_ptr<GameProgress> live;
        if (found == destination.end()) {
            live = std::make_shared<GameProgress>(type, loaded->TargetValue(), loaded->Looped());
            destination.push_back(live);
        } else {
            live = *found;
        }
        live->CopyFrom(*loaded);
    }
}

}  // namespace Game::Scripts
