#pragma once

#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"

namespace Game::Scripts {

class BasePointModel;

// A towers group's one job: when the group is built, every turret standing in it is built too (in list
// order, those already built included). A group already built when it starts waits until every station
// of the map has its model (its turrets bind after it), then builds them.
class TowersPointComponent : public GeneralTools::Model::BaseComponentOf<BasePointModel> {
public:
    explicit TowersPointComponent(BasePointModel* model);

    // Unhooks whatever is still hooked.
    void End() override;

private:
    void BuildTowers();
    void OnAllModelsCreated();
    void UnhookAllModelsCreated();

    GeneralTools::Event<BasePointModel*>::Id _builtHandler = 0;
    // The event hooked while waiting for all models, and its handler.
    GeneralTools::Event<>* _allModelsCreated = nullptr;
    GeneralTools::Event<>::Id _allModelsHandler = 0;
};

}  // namespace Game::Scripts
