#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "framework/model/BaseModel.h"
#include "framework/model/BaseView.h"
#include "framework/model/IWithModel.h"

namespace GeneralTools::Model {

// A view that holds the model it shows. It holds the model weakly: the model's owner decides how long it
// lives, and a model that is gone reads as none.
template <class T>
class ViewWithModel : public BaseView, public IWithModel {
public:
    // The model shown, or null.
    std::shared_ptr<T> Model() const { return _model.lock(); }

    // Shows the model if it is a T or derives from T; any other model leaves the view with none.
    void SetModel(std::shared_ptr<BaseModel> model) override {
        SetModel(std::dynamic_pointer_cast<T>(model));
    }
    virtual ViewWithModel* SetModel(std::shared_ptr<T> model) {
        _model = std::move(model);
        return this;
    }
    // A model of a type derived from T.
    template <class U>
    requires(std::derived_from<U, T> &&
             !std::same_as<U, T>) ViewWithModel* SetModel(std::shared_ptr<U> model) {
        return SetModel(std::shared_ptr<T>(std::move(model)));
    }

    void Clear() override { RemoveModel(); }

protected:
    virtual void RemoveModel() { _model.reset(); }

private:
    std::weak_ptr<T> _model;
};

}  // namespace GeneralTools::Model
