#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "framework/events/AppEventsProvider.h"

namespace Game::Scripts {

// Tints the shared materials it lists to the night colour at nightfall and back to the colours they had
// when the scene started at daybreak, each over the transition time. The materials are shared assets, so
// when the switcher goes their start colours come back at once. The two toggles apply a tint at once
// (for trying the colours in a scene).
class MaterialSwitcher : public Engine::Behaviour {
public:
    void ChangeToNightColors();
    void ChangeToDayColors();

    const std::vector<std::shared_ptr<Engine::Material>>& Materials() const { return _materials; }

    bool _IsSwitchToNight = false;
    bool _IsSwitchToDay = false;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_dayMaterials", &MaterialSwitcher::_dayMaterials),
                          FRONTIER_FIELD(MaterialSwitcher, _IsSwitchToNight),
                          FRONTIER_FIELD(MaterialSwitcher, _IsSwitchToDay)};
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnAction(const GeneralTools::AppEvent& action);
    void TintTo(const std::vector<Engine::Color>& colors, float duration);
    void ApplyNow(const std::vector<Engine::Color>& colors);
    std::vector<Engine::Color> NightColors() const;

    // The shared materials' names.
    std::vector<std::string> _dayMaterials;
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    std::vector<Engine::Color> _startMaterials;
    GeneralTools::AppEventsProvider::ActionEvent::Id _busHandler = 0;
};

}  // namespace Game::Scripts
