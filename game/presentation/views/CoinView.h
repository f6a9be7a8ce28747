#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "framework/model/ViewWithModel.h"
#include "game/core/enums/Allighment.h"

namespace Game::Scripts {

class CoinModel;

// The pooled view of a coin: its mesh (turned upright for a flight into a station) and the trigger box
// through which the player collects it. The box is off in the template: a coin can be collected only once
// it has landed, when its model switches the box on.
class CoinView : public GeneralTools::Model::ViewWithModel<CoinModel> {
public:
    Engine::BoxCollider* BoxCollider() const { return _boxCollider.Get(); }
    Engine::SceneObject* Body() const { return _body.Get(); }

    // Vertical stands the coin on its edge, Horizontal lays it flat; None keeps its rotation.
    void SetAlighment(Allighment allighment);

    // Every collider that enters the trigger goes to the model, which decides whether it collects.
    void OnTriggerEnter(Engine::Collider& other) override;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_body", &CoinView::_body),
                          Engine::Field("_boxCollider", &CoinView::_boxCollider)};
    }

private:
    Engine::Ref<Engine::SceneObject> _body;
    Engine::Ref<Engine::BoxCollider> _boxCollider;
};

}  // namespace Game::Scripts
