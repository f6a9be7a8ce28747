// Holds only what the saved game needs of a station so far: its saved record, with the keys of the saved
// file.
#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/model/BaseModel.h"
#include "game/core/balance/BasePointConfig.h"
#include "game/core/balance/PointUpgradeConfig.h"
#include "game/core/enums/PointType.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/GameProgress.h"

namespace Game::Scripts {

// A station of the map: its id within its type, its parameters, whether it is built and at which level,
// its configuration, its purchase meter and its health.
class BasePointModel : public GeneralTools::Model::BaseModel {
public:
    int ID() const { return _id; }
    PointType Type() const { return _type; }
    bool Builded() const { return _builded; }
    int Level() const { return _level; }

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(BasePointModel, _id),
                          FRONTIER_FIELD(BasePointModel, _type),
                          FRONTIER_FIELD(BasePointModel, _params),
                          FRONTIER_FIELD(BasePointModel, _initialized),
                          FRONTIER_FIELD(BasePointModel, _builded),
                          FRONTIER_FIELD(BasePointModel, _level),
                          FRONTIER_FIELD(BasePointModel, _config),
                          FRONTIER_FIELD(BasePointModel, _upgradeConfig),
                          FRONTIER_FIELD(BasePointModel, _purchaseProgress),
                          FRONTIER_FIELD(BasePointModel, _healthParam),
                          FRONTIER_FIELD(BasePointModel, _maxHealthParam)};
    }

protected:
    int _id = 0;
    PointType _type = PointType::None;
    std::vector<std::shared_ptr<GameParam>> _params;
    bool _initialized = false;
    bool _builded = false;
    int _level = 0;
    BasePointConfig _config;
    PointUpgradeConfig _upgradeConfig;
    std::shared_ptr<GameProgress> _purchaseProgress =
        std::make_shared<GameProgress>(GameParamType::Progress, 0.0f, false);
    std::shared_ptr<GameParam> _healthParam = std::make_shared<GameParam>(GameParamType::Health);
    std::shared_ptr<GameParam> _maxHealthParam = std::make_shared<GameParam>(GameParamType::MaxHealth);
};

}  // namespace Game::Scripts
