/*
 * Tints a list of named materials between their own colours and the balance's night colour. Start
 * records the current colours as the day state and listens for the day and night events, which
 * start tweens through TintTo. ApplyNow sets colours at once, for the two switch flags and on
 * destruction. _materials and _startMaterials run in parallel, so an index means the same material
 * in both.
 */
#include "game/presentation/map/MaterialSwitcher.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Materials.h"
#include "engine/tween/Tweens.h"
#include "game/core/BalanceAccess.h"
#include "game/core/enums/GameEvents.h"

namespace Game::Scripts {

using GeneralTools::AppEventsProvider;

void MaterialSwitcher::Start() {
    _materials.clear();
    _startMaterials.clear();
    for (const std::string& name : _dayMaterials) {
        auto material = Engine::Materials::Get(name);
        // Read before the move on the next line empties the pointer. This colour is what day
        // returns to, so it must be taken before any tint.
        _startMaterials.push_back(material->GetColor());
        _materials.push_back(std::move(material));
    }
    _busHandler = AppEventsProvider::Action().Add(
        [this](const GeneralTools::AppEvent& action, const GeneralTools::AppEventParameters&) {
            OnAction(action);
        });
}

void MaterialSwitcher::OnAction(const GeneralTools::AppEvent& action) {
    if (action.Is(GameEvents::StartNight)) {
        ChangeToNightColors();
    } else if (action.Is(GameEvents::StartDay)) {
        ChangeToDayColors();
    }
}

std::vector<Engine::Color> MaterialSwitcher::NightColors() const {
    const Color32& night = CurrentBalance().DayCycleData.NightColor;
    // One copy of the night colour per material, so TintTo can pair colours with materials by
    // index.
    return std::vector<Engine::Color>(_materials.size(),
                                      Engine::Color::FromBytes(night.r, night.g, night.b, night.a));
}

void MaterialSwitcher::ChangeToNightColors() {
    TintTo(NightColors(), CurrentBalance().DayCycleData.TransitionTime);
}

void MaterialSwitcher::ChangeToDayColors() {
    TintTo(_startMaterials, CurrentBalance().DayCycleData.TransitionTime);
}

// Each tween starts from the material's present colour, so a change halfway through a transition
// carries on from there without a jump.
void MaterialSwitcher::TintTo(const std::vector<Engine::Color>& colors, float duration) {
    // A tint still running gives way to the new one.
    Engine::Tweens::Kill(this);
    for (size_t i = 0; i < _materials.size() && i < colors.size(); ++i) {
        // The tween holds the material weakly, so it does not keep it alive; once the material is
        // gone the getter answers white and the setter does nothing.
        std::weak_ptr<Engine::Material> material = _materials[i];
        Engine::Tweens::To<Engine::Color>(
            [material] {
                const auto shared = material.lock();
                return shared ? shared->GetColor() : Engine::Color::White();
            },
            [material](const Engine::Color& value) {
                if (const auto shared = material.lock()) {
                    shared->SetColor(value);
                }
            },
            colors[i], duration)
            .SetTarget(static_cast<const void*>(this));
    }
}

void MaterialSwitcher::ApplyNow(const std::vector<Engine::Color>& colors) {
    // A tween left running would overwrite the colours set below.
    Engine::Tweens::Kill(this);
    for (size_t i = 0; i < _materials.size() && i < colors.size(); ++i) {
        _materials[i]->SetColor(colors[i]);
    }
}

void MaterialSwitcher::Update() {
    // Each flag acts once and is then cleared. With both set in the same frame, night is applied
    // first and day last, so the day colours remain.
    if (_IsSwitchToNight) {
        ApplyNow(NightColors());
        _IsSwitchToNight = false;
    }
    if (_IsSwitchToDay) {
        ApplyNow(_startMaterials);
        _IsSwitchToDay = false;
    }
}

void MaterialSwitcher::OnDestroy() {
    if (_busHandler != 0) {
        AppEventsProvider::Action().Remove(_busHandler);
        _busHandler = 0;
    }
    // Puts the recorded colours back and, through ApplyNow, ends the tweens targeted at this
    // object. If Start never ran, the lists are empty and no colour is touched.
    ApplyNow(_startMaterials);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::MaterialSwitcher)
