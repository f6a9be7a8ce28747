/*
 * Carries a single transform reference as a unit part, found under the storage kind.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/interfaces/IUnitViewComponent.h"

namespace Game::Scripts {

// Where a character's carried item stack is parented.
class UnitStorageComponentView : public GeneralTools::Pooling::BaseBehaviour, public IUnitViewComponent {
public:
    UnitComponentType Type() const override { return UnitComponentType::StorageComponent; }
    // Null while no transform is assigned, so test it before parenting anything to it.
    Engine::Transform* Parent() const { return _parent.Get(); }

    // The field name is a plain string and does not follow a rename of the member.
    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_parent", &UnitStorageComponentView::_parent)};
    }

private:
    Engine::Ref<Engine::Transform> _parent;
};

}  // namespace Game::Scripts
