#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/enums/PointOpenLevelType.h"
#include "game/core/numbers/GameParam.h"
#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {

// The progressive reveal of a map's stations: level by level, the stations of a level show once the level
// before it completes, and MapOpenLevel counts the completed levels. Nothing in this game starts it.
class PointsOpenMap : public GeneralTools::Pooling::BaseBehaviour {
public:
    // One level of the reveal: the stations it shows and when it completes.
    struct OpenMapLevel {
        PointOpenLevelType OpenType = PointOpenLevelType::Any;
        std::vector<Engine::Ref<BasePointView>> Points;
        std::vector<Engine::Ref<BasePointView>> ConcretePoints;
        // Raised with the level's index when it completes.
        GeneralTools::Event<int> Complete;

        // Listens to the build of the stations that decide the level.
        void Start(int index);
        void UnSubscribe();
        // Shows the level's stations.
        void Open();

        static constexpr auto Fields() {
            return std::tuple{FRONTIER_FIELD(OpenMapLevel, OpenType), FRONTIER_FIELD(OpenMapLevel, Points),
                              FRONTIER_FIELD(OpenMapLevel, ConcretePoints)};
        }

    private:
        const std::vector<Engine::Ref<BasePointView>>& Watched() const;
        void OnPointBuilded();
        bool AllBuilt(const std::vector<Engine::Ref<BasePointView>>& views) const;

        int _index = 0;
        std::vector<std::pair<std::weak_ptr<BasePointModel>, std::uint64_t>> _subscriptions;
    };

    ~PointsOpenMap() override;

    std::vector<OpenMapLevel> PointsOpenQueue;

    // The parameter that counts the completed levels; without one the reveal keeps its own, at level 1.
    void SetOpenMapParam(std::shared_ptr<GameParam> param) { _openMapParam = std::move(param); }
    // Shows the levels already completed and the current one, and listens to the later ones.
    void StartMe() override;
    // Stops listening to every level.
    void Clear();

    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(PointsOpenMap, PointsOpenQueue)}; }

private:
    void OnLevelComplete(int index);

    std::shared_ptr<GameParam> _openMapParam;
    std::vector<GeneralTools::Event<int>::Id> _completeHandlers;
};

}  // namespace Game::Scripts
