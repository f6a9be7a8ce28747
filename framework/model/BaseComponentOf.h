#pragma once

#include "framework/model/BaseComponent.h"

namespace GeneralTools::Model {

// A component that knows its model's own type: Model() gives the T, hiding the base getter (which returns
// the same object as a BaseModel). The game's components derive from it.
template <class T>
class BaseComponentOf : public BaseComponent {
public:
    explicit BaseComponentOf(T* model) : BaseComponent(model), _typedModel(model) {}

    T* Model() const { return _typedModel; }

private:
    T* _typedModel;
};

}  // namespace GeneralTools::Model
