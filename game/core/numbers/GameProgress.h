#pragma once

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "game/core/enums/GameParamType.h"
#include "game/core/numbers/Progress.h"

namespace Game::Scripts {

// A Progress keyed by a GameParamType (Timer for countdowns, Progress for purchase meters, ...).
class GameProgress : public Progress {
public:
    GameProgress() = default;
    GameProgress(GameParamType type, std::shared_ptr<BigNumber> target, bool looped)
        : Progress(std::move(target), looped), _type(type) {}
    GameProgress(GameParamType type, float target, bool looped) : Progress(target, looped), _type(type) {}
    GameProgress(GameParamType type, std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target,
                 bool looped)
        : Progress(std::move(current), std::move(target), looped), _type(type) {}
    GameProgress(std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target)
        : Progress(std::move(current), std::move(target)) {}

    // The merge of loaded progresses into live ones by type: the live object of each loaded type takes its
    // values (a missing one is appended first), so whoever subscribed to it stays subscribed. Live entries
    // the loaded list lacks keep their values.
    static void MergeByType(std::vector<std::shared_ptr<GameProgress>>& destination,
                            const std::vector<std::shared_ptr<GameProgress>>& source);

    GameParamType Type() const { return _type; }

    static constexpr auto Fields() {
        return std::tuple_cat(Progress::Fields(), std::tuple{FRONTIER_FIELD(GameProgress, _type)});
    }

private:
    GameParamType _type = GameParamType::None;
};

}  // namespace Game::Scripts
