#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Frontier::Tools {

// A finished asset a build tool has made in memory; the tools write nothing until every input has read.
struct OutputFile {
    std::filesystem::path Path;
    std::string Text;
};

// The whole file as bytes; false when it cannot be read.
bool ReadTextFile(const std::filesystem::path& path, std::string& text);

// Writes each file (its folders made first) with a closing newline; false, with the file named on standard
// error, at the first one that cannot be written.
bool WriteOutputFiles(const std::vector<OutputFile>& files);

}  // namespace Frontier::Tools
