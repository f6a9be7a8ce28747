/*
 * Fills a purchase pad's labels and reports the player stepping on and off it. Title and cost are
 * kept as strings beside the labels, so the getters work even when a label is not assigned.
 */
#include "game/presentation/views/PointPurchaseInfo.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RichText.h"
#include "framework/tools/SceneObjectExtensionMethods.h"
#include "game/core/GameLayers.h"

namespace Game::Scripts {

void PointPurchaseInfo::SetTitle(const std::string& value) {
    _titleText = value;
    if (auto* label = _title.Get()) {
        label->SetText(value);
    }
}

void PointPurchaseInfo::SetCost(const std::string& info) {
    _costText = info;
    if (auto* label = _cost.Get()) {
        label->SetText(info);
    }
}

void PointPurchaseInfo::Deactivate() {
    GeneralTools::Tools::SceneObjectExtensionMethods::Deactivate(this);
}

void PointPurchaseInfo::OnTriggerEnter(Engine::Collider& other) {
    // Contacts of other layers are dropped here, so subscribers need no layer check of their own.
    if (other.Layer() == GameLayers::PLAYER_LAYER) {
        OnEnter.Invoke(&other);
    }
}

void PointPurchaseInfo::OnTriggerExit(Engine::Collider& other) {
    if (other.Layer() == GameLayers::PLAYER_LAYER) {
        OnExit.Invoke(&other);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::PointPurchaseInfo)
