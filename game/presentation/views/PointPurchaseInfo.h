#pragma once

#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "framework/events/Event.h"
#include "framework/model/BaseView.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Game::Scripts {

// The purchase pad of an unbuilt station: its title and its cost above a pad that reacts only to the
// player's collider.
class PointPurchaseInfo : public GeneralTools::Model::BaseView {
public:
    GeneralTools::Event<Engine::Collider*> OnEnter;
    GeneralTools::Event<Engine::Collider*> OnExit;

    void SetTitle(const std::string& value);
    void SetCost(const std::string& info);
    const std::string& Title() const { return _titleText; }
    const std::string& CostText() const { return _costText; }
    // Hides the pad (the station is built).
    void Deactivate();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_title", &PointPurchaseInfo::_title),
                          Engine::Field("_cost", &PointPurchaseInfo::_cost)};
    }

private:
    Engine::Ref<Engine::RichText> _title;
    Engine::Ref<Engine::RichText> _cost;
    std::string _titleText;
    std::string _costText;
};

}  // namespace Game::Scripts
