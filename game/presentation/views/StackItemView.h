#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "framework/model/BaseView.h"
#include "game/core/interfaces/ICollectableItem.h"
#include "game/presentation/views/StatusPoint.h"

namespace Game::Scripts {

// What the restaurant's stackable items share: their height in a stack, the slot they stand in and where a
// storage means to put them. They do not fly; storages move them.
class StackItemView : public GeneralTools::Model::BaseView, public ICollectableItem {
public:
    glm::vec3 FuturePosition() const override { return _futurePosition; }
    void SetFuturePosition(const glm::vec3& position) override { _futurePosition = position; }
    float YScale() const override { return _yScale; }
    Engine::Transform* GetTransform() const override { return Component::GetTransform(); }
    // Frees the slot it stands in.
    void OnPickUp() override;
    StatusPoint* Point() const { return _point; }

    static constexpr auto Fields() { return std::tuple{Engine::Field("_yScale", &StackItemView::_yScale)}; }

protected:
    void RecordPoint(StatusPoint* point) { _point = point; }

private:
    float _yScale = 0.1f;
    StatusPoint* _point = nullptr;
    glm::vec3 _futurePosition{0.0f};
};

}  // namespace Game::Scripts
