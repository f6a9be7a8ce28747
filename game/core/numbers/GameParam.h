#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/enums/GameParamType.h"
#include "game/core/numbers/BigNumber.h"

namespace Game::Scripts {

// A number keyed by a GameParamType, with an integer level (1 at construction). Money, resources, prices,
// statistics and unit and station parameters are GameParams.
class GameParam : public BigNumber {
public:
    // The merge of loaded parameters into live ones by type: the live object of each loaded type takes its
    // values (a missing one is appended first), so whoever subscribed to it stays subscribed. Live entries
    // the loaded list lacks keep their values.
    static void MergeByType(std::vector<std::shared_ptr<GameParam>>& destination,
                            const std::vector<std::shared_ptr<GameParam>>& source);
    // The first parameter of the type in the list; when there is none and creating is asked, a new one of
    // that value appended to the list, else null.
    static std::shared_ptr<GameParam> FindOrAdd(std::vector<std::shared_ptr<GameParam>>& params,
                                                GameParamType type, float value, bool createIfNotExists);

    GameParam() = default;
    explicit GameParam(GameParamType type) : _type(type) {}
    GameParam(GameParamType type, float value) : BigNumber(value), _type(type) {}

    // Raised when the level is raised or set.
    GeneralTools::Event<> LevelChanged;

    GameParamType Type() const { return _type; }
    int Level() const { return _level; }

    bool IsTrue() const { return Value() > 0; }
    bool IsFalse() const { return !(Value() > 0); }

    void IncLevel();
    // Sets the level and raises LevelChanged, also when the level does not change.
    void SetLevel(int level);
    // BigNumber::CopyFrom, then the source's level (with LevelChanged) only when the levels differ.
    void CopyFrom(const GameParam& source);

    std::string ToString() const override;

    static constexpr auto Fields() {
        return std::tuple_cat(BigNumber::Fields(), std::tuple{FRONTIER_FIELD(GameParam, _type),
                                                              FRONTIER_FIELD(GameParam, _level)});
    }

private:
    GameParamType _type = GameParamType::None;
    int _level = 1;
};

}  // namespace Game::Scripts
