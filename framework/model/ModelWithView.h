#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/model/BaseModel.h"
#include "framework/model/BaseView.h"
#include "framework/model/IWithModel.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplatePredicate.h"

namespace GeneralTools::Model {

// A model with a presence in the scene: it takes its view (a T, a BaseView) from the pool and gives it back.
// The model never destroys its view; it holds it through a handle, so a view destroyed by someone else reads
// as none.
template <class T>
class ModelWithView : public BaseModel {
public:
    // The current view, or null.
    T* View() const { return _view.Get(); }

    // Starts the view (StartMe), then the components.
    BaseModel* Start() override {
        if (T* view = _view.Get()) {
            view->StartMe();
        }
        return BaseModel::Start();
    }

    // Takes the view (null: none); a view held before is simply forgotten. A view that implements
    // IWithModel is given this model.
    virtual ModelWithView* SetView(T* view) {
        _view = view;
        _viewTransform = view ? view->GetTransform() : nullptr;
        if (auto* withModel = dynamic_cast<IWithModel*>(view)) {
            withModel->SetModel(weak_from_this().lock());
        }
        return this;
    }

    virtual ModelWithView* SpawnView(Engine::Transform* root) { return SpawnView(root, true, true, {}); }
    virtual ModelWithView* SpawnView(Engine::Transform* root, bool activate,
                                     const Pooling::TemplatePredicate<T>& predicate) {
        return SpawnView(root, activate, true, predicate);
    }
    // Takes a view from the pool under root, initialises it and binds it. Null, leaving the model as it
    // was, when the pool gives none.
    virtual ModelWithView* SpawnView(Engine::Transform* root, bool activate, bool resetScale,
                                     const Pooling::TemplatePredicate<T>& predicate) {
        T* view = Pooling::Pool::Pop<T>(root, activate, resetScale, predicate);
        if (view == nullptr) {
            return nullptr;
        }
        view->Init();
        SetView(view);
        return this;
    }

    // Clears the view and parks it in the pool entry of T, when it still exists; the model forgets its
    // view either way.
    virtual ModelWithView* DestroyView() {
        if (T* view = _view.Get()) {
            view->Clear();
            Pooling::Pool::PushToPool<T>(view);
        }
        _view.Reset();
        _viewTransform.Reset();
        return this;
    }

protected:
    // The view's transform, or null without a view.
    Engine::Transform* ViewTransform() const { return _viewTransform.Get(); }

private:
    Engine::Ref<T> _view;
    Engine::Ref<Engine::Transform> _viewTransform;
};

}  // namespace GeneralTools::Model
