#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GeneralTools::Tools {

// Shows one child of its object at a time: the first at start, then the next or the previous one on each
// press of the right or left arrow key, wrapping around.
class UsecaseSwitcher : public Engine::Behaviour {
public:
    Engine::Transform* CurrentSelected() const { return currentSelected.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Select(int index);

    Engine::Ref<Engine::Transform> currentSelected;
};

}  // namespace GeneralTools::Tools
