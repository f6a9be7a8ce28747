#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace GeneralTools::Tools {

// The generic base through which data assets are reached by type: T (deriving from this) is loaded from the
// finished asset named after its short type name ("GameBalance" from "GameBalance.json") through its
// field descriptions.
template <class T>
class SingletonDataAsset {
public:
    // Loads the asset and keeps it; none (with an error) when it is missing or does not read.
    static void Init() {
        Slot().reset();
        const std::string& name = Engine::ShortTypeName<T>();
        const auto json = Engine::Resources::LoadJson(name);
        if (!json) {
            if (!Engine::Resources::Exists(name)) {
                Engine::Log::Error("Data asset {0} not found", name);
            }
            return;
        }
        auto asset = std::make_unique<T>();
        try {
            Engine::FromJson(*json, *asset);
        } catch (const Engine::DataError& error) {
            Engine::Log::Error("{0}.json: {1}", name, error.what());
            return;
        }
        Slot() = std::move(asset);
    }

    // The kept asset, loaded on first use; while it is missing every call tries again.
    static T* Instance() {
        if (!Slot()) {
            Init();
        }
        return Slot().get();
    }

    // Forgets the asset; for tests.
    static void Reset() { Slot().reset(); }

protected:
    SingletonDataAsset() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        // Installed with the slot: EngineLoop::Reset forgets the asset with the other asset caches.
        [[maybe_unused]] static const int resetHook = Engine::EngineLoop::AddHook(
            Engine::EngineLoop::Phase::Reset, [] { Slot().reset(); }, Engine::EngineLoop::ResetOrder::ASSETS);
        return instance;
    }
};

}  // namespace GeneralTools::Tools
