#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/model/BaseView.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/core/interfaces/ICollectableItem.h"
#include "game/presentation/views/StatusPoint.h"

namespace Game::Scripts {

// A pooled resource item (wood, stone, iron, fish, skins, food) that shows resources on their way: it jumps
// to a point, then follows a target until it arrives, calls back once and goes back to the pool. The pool
// keeps one template per item type; callers pick by Type().
class ResourceView : public GeneralTools::Model::BaseView, public ICollectableItem {
public:
    using Callback = std::function<void()>;

    // Follow speed when none is given, in units per second.
    static constexpr float DEFAULT_MOVE_SPEED = 2.0f;
    // Squared distance to the target below which the item has arrived.
    static constexpr float ARRIVAL_SQR_DISTANCE = 0.02f;

    // Jumps to the world point jumpPoint over time seconds while spinning, then follows target at speed
    // units per second; callback (may be empty) runs once on arrival, before the item is parked. Without a
    // target (or once it is destroyed) the item arrives where it is.
    void Follow(Engine::Transform* target, const glm::vec3& jumpPoint, float time, float speed,
                Callback callback = {});
    bool IsFollowing() const { return _follow; }

    // ICollectableItem
    CollectableItemType Type() const override { return _itemType; }
    glm::vec3 FuturePosition() const override { return _futurePosition; }
    void SetFuturePosition(const glm::vec3& position) override { _futurePosition = position; }
    float YScale() const override { return _yScale; }
    Engine::Transform* GetTransform() const override { return Component::GetTransform(); }
    // Frees the slot it stands in.
    void OnPickUp() override;
    // Parks it in the pool.
    void Destroy() override;

    void SetPoint(StatusPoint* point) { _point = point; }
    StatusPoint* Point() const { return _point; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_yScale", &ResourceView::_yScale),
                          Engine::Field("_itemType", &ResourceView::_itemType),
                          Engine::Field("_moveSpeed", &ResourceView::_moveSpeed)};
    }

protected:
    // The follow step: by at most speed times the scaled frame time towards the target's current place.
    void Update() override;
    void OnDisable() override;

private:
    void Arrive();

    float _yScale = 0.1f;
    CollectableItemType _itemType = CollectableItemType::None;
    StatusPoint* _point = nullptr;
    Engine::Ref<Engine::Transform> _followTarget;
    bool _follow = false;
    glm::vec3 _futurePosition{0.0f};
    float _moveSpeed = DEFAULT_MOVE_SPEED;
    Callback _callback;
};

}  // namespace Game::Scripts
