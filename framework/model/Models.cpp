#include "framework/model/Models.h"

#include <algorithm>

#include "engine/core/EngineLoop.h"

namespace GeneralTools::Model {

std::vector<Models::Entry>& Models::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

std::vector<Models::Entry>::iterator Models::Find(const std::type_info& key) {
    auto& entries = Entries();
    const std::type_index wanted(key);
    return std::find_if(entries.begin(), entries.end(),
                        [&](const Entry& entry) { return entry.Key == wanted; });
}

void Models::Start() {
    // Index loop holding each model while it runs, so a misbehaving model cannot free one under the call.
    auto& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto model = entries[i].Model;
        model->Start();
    }
}

void Models::Update(float deltaTime) {
    auto& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto model = entries[i].Model;
        model->Update(deltaTime);
    }
}

void Models::Reset() {
    Entries().clear();
}

namespace {
// The registered models end with the scene they were shown in.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { Models::Reset(); }, Engine::EngineLoop::ResetOrder::MODELS);
}  // namespace

}  // namespace GeneralTools::Model
