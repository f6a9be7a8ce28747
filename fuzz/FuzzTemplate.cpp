// Fuzzes the template loader: any text either parses into a template that builds, or fails with a
// DataError naming the file and the object path. Includes resolve against the real templates of data/.
#include <cstdint>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Engine::Log::SetPrintEnabled(false);
    Engine::Resources::SetRoot(std::string(FRONTIER_SOURCE_DIR) + "/data/templates");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto parsed = Engine::Template::Parse(Engine::ParseJsonText(text), "fuzz.json");
        parsed->Instantiate(nullptr);
    } catch (const Engine::DataError&) {
    }
    Engine::EngineLoop::Reset();
    return 0;
}
