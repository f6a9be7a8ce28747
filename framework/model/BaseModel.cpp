/*
 * Drives a model's components and its timed callbacks. Update runs the components first and the
 * timers after them, so a timer started by a component is already counted down in the same update.
 * Two bit masks record by list position which components have no per-frame work, so whatever
 * changes positions must change the masks too.
 */
#include "framework/model/BaseModel.h"

#include <algorithm>

namespace GeneralTools::Model {

BaseModel* BaseModel::Start() {
    StartComponents();
    return this;
}

BaseModel* BaseModel::End() {
    // Index loop holding each component while it runs: End may not change the list, but if it does, nothing
    // is freed under the call.
    for (size_t i = 0; i < Components.size(); ++i) {
        const auto component = Components[i];
        component->End();
    }
    return this;
}

void BaseModel::Update(float deltaTime) {
    UpdateComponents(deltaTime);
    UpdateInvokes(deltaTime);
}

void BaseModel::AddComponents(const std::vector<std::shared_ptr<BaseComponent>>& components) {
    for (const auto& component : components) {
        AddComponent<BaseComponent>(component);
    }
}

void BaseModel::RemoveAllComponents() {
    // The components' End only: a derived model's own End (which may end the model's other work) stays
    // for whoever ends the model.
    for (size_t i = 0; i < Components.size(); ++i) {
        const auto component = Components[i];
        component->End();
    }
    Components.clear();
    // A bit left set would make the walks skip a component added later at that index.
    _idleUpdate = 0;
    _idleFixedUpdate = 0;
}

void BaseModel::ForgetIdle(size_t index) {
    if (index >= NOTED) {
        return;
    }
    const auto drop = [index](uint64_t idle) {
        // Bits below the index stay and those above move down one: idle 1101 with index 1 gives 1
        // below and 110 above, together 111.
        const uint64_t below = idle & ((uint64_t{1} << index) - 1);
        // For index 63 the shift would be by 64, which is undefined for a 64-bit value, and no
        // noted bit lies above it anyway.
        const uint64_t above = index + 1 < NOTED ? (idle >> (index + 1)) << index : 0;
        return below | above;
    };
    _idleUpdate = drop(_idleUpdate);
    _idleFixedUpdate = drop(_idleFixedUpdate);
}

void BaseModel::StartInvoke(const void* sender, InvokeCallback callback, float seconds) {
    if (!_invokes) {
        _invokes.emplace();
    }
    // The id tells apart invocations that have the same sender and an equal callback.
    _invokes->push_back({sender, std::move(callback), seconds, _nextInvokeId++});
}

void BaseModel::CancelInvoke(const void* sender, const InvokeCallback& callback) {
    if (!_invokes) {
        return;
    }
    const auto it = std::find_if(_invokes->begin(), _invokes->end(), [&](const InvokeClass& invoke) {
        return invoke.Owner == sender && invoke.Callback == callback;
    });
    if (it != _invokes->end()) {
        _invokes->erase(it);
    }
}

void BaseModel::StartComponents() {
    for (size_t i = 0; i < Components.size(); ++i) {
        const auto component = Components[i];
        component->Start();
    }
}

void BaseModel::UpdateComponents(float deltaTime) {
    for (size_t i = 0; i < Components.size(); ++i) {
        if (Noted(_idleUpdate, i)) {
            continue;
        }
        // The base Update clears this flag when it is called, so an idle component is called once,
        // noted on the next walk and skipped from then on.
        if (!Components[i]->RunsUpdate()) {
            Note(_idleUpdate, i);
            continue;
        }
        // The shared copy keeps the component alive if its own Update removes it from the model.
        const auto component = Components[i];
        component->Update(deltaTime);
    }
}

void BaseModel::FixedUpdateComponents(float deltaTime) {
    for (size_t i = 0; i < Components.size(); ++i) {
        if (Noted(_idleFixedUpdate, i)) {
            continue;
        }
        if (!Components[i]->RunsFixedUpdate()) {
            Note(_idleFixedUpdate, i);
            continue;
        }
        const auto component = Components[i];
        component->FixedUpdate(deltaTime);
    }
}

void BaseModel::UpdateInvokes(float deltaTime) {
    if (!_invokes) {
        return;
    }
    for (auto& invoke : *_invokes) {
        invoke.Time -= deltaTime;
        if (invoke.Time > 0.0f) {
            continue;
        }
        // A copy, because a callback that starts another invocation can reallocate the vector and
        // leave the reference dangling.
        const InvokeClass due = invoke;
        // The callback may add or cancel invocations, or drop the last owner of this model.
        const auto keepAlive = weak_from_this().lock();
        if (due.Callback) {
            due.Callback();
        }
        // Found again by id, since the callback may have shifted the entries or cancelled this
        // one, in which case nothing is left to erase.
        const auto it = std::find_if(_invokes->begin(), _invokes->end(),
                                     [&](const InvokeClass& other) { return other.Id == due.Id; });
        if (it != _invokes->end()) {
            _invokes->erase(it);
        }
        // The loop cannot go on here: its iterators may be invalid after the callback and the
        // erase.
        return;
    }
}

}  // namespace GeneralTools::Model
