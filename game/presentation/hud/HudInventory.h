#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class HudInventoryElement;

// The HUD's resource strip: one cell per resource of the balance's resource table, its background shown
// while any cell is.
class HudInventory : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    // Makes the cells once.
    void Init();
    void RedrawInventoryBackground();
    const std::vector<HudInventoryElement*>& Elements() const { return _hudInventoryElements; }
    bool BackgroundShown() const;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_inventory", &HudInventory::_inventory),
                          Engine::Field("_container", &HudInventory::_container)};
    }

private:
    Engine::Ref<Engine::SceneObject> _inventory;
    Engine::Ref<Engine::Transform> _container;
    std::vector<HudInventoryElement*> _hudInventoryElements;
};

}  // namespace Game::Scripts
