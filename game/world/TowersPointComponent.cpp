/*
 * Passes a group's build on to its turrets. An unbuilt group waits for its own OnBuilded; a built
 * one waits for the running game's all-models event, or goes ahead at once when there is none.
 * These routes all end in BuildTowers, and the stored handler ids let End withdraw a wait that is
 * still pending.
 */
#include "game/world/TowersPointComponent.h"

#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/points/TowersPointView.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

TowersPointComponent::TowersPointComponent(BasePointModel* model) : BaseComponentOf<BasePointModel>(model) {
    if (!model->Builded()) {
        _builtHandler = model->OnBuilded.Add([this](BasePointModel*) {
            // Removes itself, so the group reacts to one build only and End finds nothing left to
            // unhook.
            Model()->OnBuilded.Remove(_builtHandler);
            _builtHandler = 0;
            BuildTowers();
        });
        return;
    }
    // The group's turrets are bound after it: build them once every model exists.
    _allModelsCreated = GameServices::Current().AllModelsCreated();
    if (_allModelsCreated == nullptr) {
        BuildTowers();
        return;
    }
    _allModelsHandler = _allModelsCreated->Add([this] { OnAllModelsCreated(); });
}

void TowersPointComponent::OnAllModelsCreated() {
    UnhookAllModelsCreated();
    BuildTowers();
}

void TowersPointComponent::UnhookAllModelsCreated() {
    // The event is the running game's; it is only touched while that game is still the one installed.
    if (_allModelsCreated != nullptr && _allModelsCreated == GameServices::Current().AllModelsCreated()) {
        _allModelsCreated->Remove(_allModelsHandler);
    }
    // Cleared even when the event was left alone, so a second call, such as End after the event
    // has fired, does nothing.
    _allModelsCreated = nullptr;
    _allModelsHandler = 0;
}

void TowersPointComponent::BuildTowers() {
    const auto* view = dynamic_cast<TowersPointView*>(Model()->View());
    if (view == nullptr) {
        return;
    }
    for (const auto& tower : view->Towers()) {
        TurretPointView* turretView = tower.Get();
        auto turret = turretView != nullptr ? turretView->Model() : nullptr;
        // An entry without a view or a model is passed over and the rest are still built.
        if (turret) {
            turret->BuildPoint();
        }
    }
}

void TowersPointComponent::End() {
    if (_builtHandler != 0) {
        Model()->OnBuilded.Remove(_builtHandler);
        _builtHandler = 0;
    }
    UnhookAllModelsCreated();
    BaseComponentOf::End();
}

}  // namespace Game::Scripts
