// Fuzzes the map compiler: any source either compiles or fails with a DataError naming file and line.
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/world/maps/MapCompiler.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Engine::Log::SetPrintEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto json = Game::Scripts::MapCompiler::Compile(text, "fuzz.map");
        // What the compiler writes must be writable as a file.
        (void)json.dump();
    } catch (const Engine::DataError&) {
    }
    return 0;
}
