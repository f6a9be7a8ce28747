/*
 * Relays trigger contacts from a character's weapon part to subscribers, passing the collider on
 * unfiltered. The owning UnitView gathers the part in Init and can find it by its kind.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "framework/events/Event.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/interfaces/IUnitViewComponent.h"

namespace Game::Scripts {

// A character's weapon part; raises every trigger contact it hears.
class AttackComponentView : public GeneralTools::Pooling::BaseBehaviour, public IUnitViewComponent {
public:
    // Subscribers must do their own filtering by layer or target, since every contact is raised.
    GeneralTools::Event<Engine::Collider&> OnEnter;
    GeneralTools::Event<Engine::Collider&> OnExit;

    UnitComponentType Type() const override { return UnitComponentType::AttackComponent; }
    Engine::SceneObject* Weapon() const { return _weapon.Get(); }

    void OnTriggerEnter(Engine::Collider& other) override { OnEnter.Invoke(other); }
    void OnTriggerExit(Engine::Collider& other) override { OnExit.Invoke(other); }

    // Exposes the weapon reference to the engine by name; nothing in this class assigns it.
    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_weapon", &AttackComponentView::_weapon)};
    }

private:
    Engine::Ref<Engine::SceneObject> _weapon;
};

}  // namespace Game::Scripts
