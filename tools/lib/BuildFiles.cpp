/*
 * Reads build inputs and writes finished outputs as raw bytes, and reports failure through the
 * return value.
 */
#include "tools/lib/BuildFiles.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace Frontier::Tools {

bool ReadTextFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return false;
    }
    std::ostringstream buffer;
    // An empty file puts no text in the buffer and still counts as read.
    buffer << stream.rdbuf();
    text = buffer.str();
    return true;
}

bool WriteOutputFiles(const std::vector<OutputFile>& files) {
    for (const auto& file : files) {
        std::error_code ignored;
        std::filesystem::create_directories(file.Path.parent_path(), ignored);
        std::ofstream stream(file.Path, std::ios::binary | std::ios::trunc);
        stream << file.Text << "\n";
        // A file that could not be opened also shows here, since its stream stays failed.
        if (!stream.flush()) {
            std::cerr << file.Path.string() << ": cannot be written\n";
            return false;
        }
    }
    return true;
}

}  // namespace Frontier::Tools
