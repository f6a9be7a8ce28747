#pragma once

#include <functional>
#include <string_view>

namespace Engine {

// Opens a web address in the system's browser. Only http and https addresses are opened: the address is
// handed to the desktop's opener, which would also run local files and other schemes.
class Url {
public:
    // False (with a warning) for an address that is not http(s) or when the system cannot open it.
    static bool Open(std::string_view url);
    static bool IsWebAddress(std::string_view url);

    // What hands a checked address to the system; tests put in one that records it and opens nothing.
    // Empty: the system's opener. Reset by the engine loop's reset.
    using Opener = std::function<bool(std::string_view url)>;
    static void SetOpener(Opener opener);
};

}  // namespace Engine
