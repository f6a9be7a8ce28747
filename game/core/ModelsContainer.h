#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/model/BaseModel.h"

namespace Game::Scripts {

// Base of every container of models (units, stations, objects, coins, soldiers): it owns its items in
// creation order, starts and updates them, and saves them as {"All": [...]}.
template <class T>
class ModelsContainer : public GeneralTools::Model::BaseModel {
public:
    using ModelPtr = std::shared_ptr<T>;
    using Predicate = std::function<bool(const T&)>;

    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

    // A new item, initialised when asked, appended and returned.
    ModelPtr Create(bool init) {
        auto item = std::make_shared<T>();
        if (init) {
            item->Init();
        }
        All.push_back(item);
        return item;
    }

    // The first item that matches, or null.
    ModelPtr Get(const Predicate& predicate) const {
        for (const auto& item : All) {
            if (predicate(*item)) {
                return item;
            }
        }
        return nullptr;
    }

    // The matching items in list order.
    std::vector<ModelPtr> Where(const Predicate& predicate) const {
        std::vector<ModelPtr> matches;
        for (const auto& item : All) {
            if (predicate(*item)) {
                matches.push_back(item);
            }
        }
        return matches;
    }

    // Starts every item in list order, then the container's own components.
    BaseModel* Start() override {
        for (size_t i = 0; i < All.size(); ++i) {
            All[i]->Start();
        }
        return BaseModel::Start();
    }

    // Updates the items by index, reading the count again before each one: an item appended during the
    // pass is updated in the same pass, and removing one makes the item behind it miss this pass. Then the
    // container's components and timed invocations. Nothing while paused.
    void Update(float deltaTime) override {
        if (_paused) {
            return;
        }
        for (size_t i = 0; i < All.size(); ++i) {
            // Held for the call: the item may take itself out of the list while it updates.
            const ModelPtr item = All[i];
            item->Update(deltaTime);
        }
        BaseModel::Update(deltaTime);
    }

    static constexpr auto Fields() { return std::tuple{Engine::Field("All", &ModelsContainer::All)}; }

protected:
    std::vector<ModelPtr> All;

private:
    bool _paused = false;
};

}  // namespace Game::Scripts
