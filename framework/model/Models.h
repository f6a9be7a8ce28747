#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/model/BaseModel.h"

namespace GeneralTools::Model {

// The app-wide model registry: one model per key, in registration order. The key is the type argument
// given at registration, not the model's dynamic type. The registry owns its models for the whole run.
class Models {
public:
    // Constructs a T and registers it as below.
    template <class T>
    static std::shared_ptr<T> Add(bool overwriteExisting = false, bool init = true) {
        return Add<T>(std::make_shared<T>(), overwriteExisting, init);
    }

    // Registers the model under T. A key already present is an error unless overwriteExisting, which
    // drops the old model (without ending it). With init the model's Init runs first, so it cannot find
    // itself through Get during its own Init. Returns the model, or null when refused.
    template <class T>
    static std::shared_ptr<T> Add(std::shared_ptr<T> model, bool overwriteExisting = false,
                                  bool init = true) {
        const auto found = Find(typeid(T));
        if (found != Entries().end()) {
            if (!overwriteExisting) {
                Engine::Log::Error("Model of type {0} is already added to Models", Engine::TypeName<T>());
                return nullptr;
            }
            Entries().erase(found);
        }
        if (init) {
            model->Init();
        }
        Entries().push_back({std::type_index(typeid(T)), model});
        return model;
    }

    template <class T>
    static std::shared_ptr<T> AddIfNotExists(bool init = true) {
        return Has<T>() ? Get<T>() : Add<T>(false, init);
    }
    template <class T>
    static std::shared_ptr<T> AddIfNotExists(std::shared_ptr<T> model, bool init = true) {
        return Has<T>() ? Get<T>() : Add<T>(std::move(model), false, init);
    }

    // Whether the key T is present (a model of a derived type registered under its own type does not count).
    template <class T>
    static bool Has() {
        return Find(typeid(T)) != Entries().end();
    }

    // The first registered model that is a T or derives from it, or null.
    template <class T>
    static std::shared_ptr<T> Get() {
        for (const auto& entry : Entries()) {
            if (auto* match = dynamic_cast<T*>(entry.Model.get())) {
                return std::shared_ptr<T>(entry.Model, match);
            }
        }
        return nullptr;
    }

    // Removes the entry under T and returns the argument, whatever was registered there; null when T is not
    // a key. The removed model is not ended.
    template <class T>
    static std::shared_ptr<T> Remove(std::shared_ptr<T> model) {
        const auto found = Find(typeid(T));
        if (found == Entries().end()) {
            return nullptr;
        }
        Entries().erase(found);
        return model;
    }

    // Start and Update of every registered model, in registration order. Models must not be added or
    // removed meanwhile.
    static void Start();
    static void Update(float deltaTime);

    // Forgets every model; for tests.
    static void Reset();

private:
    struct Entry {
        std::type_index Key;
        std::shared_ptr<BaseModel> Model;
    };

    static std::vector<Entry>& Entries();
    static std::vector<Entry>::iterator Find(const std::type_info& key);
};

}  // namespace GeneralTools::Model
