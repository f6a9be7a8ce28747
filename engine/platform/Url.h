#pragma once

#include <string_view>

namespace Engine {

// Opens a web address in the system's browser. Only http and https addresses are opened: the address is
// handed to the desktop's opener, which would also run local files and other schemes.
class Url {
public:
    // False (with a warning) for an address that is not http(s) or when the system cannot open it.
    static bool Open(std::string_view url);
    static bool IsWebAddress(std::string_view url);
};

}  // namespace Engine
