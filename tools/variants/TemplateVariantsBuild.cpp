// The template variants build: for every table <folder>/<Base>.tsv below the variants folder with its base
// template <folder>/<Base>.json beside it, writes each row's template <out>/<folder>/<name>.json.
// Usage: frontier_template_variants <variants folder> <output folder>
// Any error is reported with its file (and line), nothing is written, and the exit code is 1.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "tools/lib/TemplateVariants.h"

namespace {

struct Output {
    std::filesystem::path Path;
    std::string Text;
};

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return false;
    }
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    text = buffer.str();
    return true;
}

std::vector<std::filesystem::path> FindTables(const std::filesystem::path& folder, std::error_code& error) {
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") {
            tables.push_back(entry.path());
        }
    }
    std::sort(tables.begin(), tables.end());
    return tables;
}

// The variants of one table, or false with the reason printed.
bool ExpandTable(const std::filesystem::path& table, const std::filesystem::path& variantsDir,
                 const std::filesystem::path& outputDir, std::vector<Output>& outputs) {
    std::filesystem::path base = table;
    base.replace_extension(".json");
    std::string tableText;
    std::string baseText;
    if (!ReadFile(table, tableText) || !ReadFile(base, baseText)) {
        std::cerr << table.string() << ": the table or its base template " << base.filename().string()
                  << " cannot be read\n";
        return false;
    }
    try {
        const auto folder = outputDir / table.parent_path().lexically_relative(variantsDir);
        for (const auto& variant :
             Frontier::TemplateVariants::Expand(baseText, base.string(), tableText, table.string())) {
            outputs.push_back({folder / (variant.Name + ".json"), variant.Tree.dump(2)});
        }
    } catch (const std::exception& exception) {
        std::cerr << exception.what() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: frontier_template_variants <variants folder> <output folder>\n";
        return 2;
    }
    const std::filesystem::path variantsDir = argv[1];
    const std::filesystem::path outputDir = argv[2];
    std::error_code error;
    const auto tables = FindTables(variantsDir, error);
    if (error) {
        std::cerr << variantsDir.string() << ": " << error.message() << "\n";
        return 1;
    }
    std::vector<Output> outputs;
    bool failed = false;
    for (const auto& table : tables) {
        failed = !ExpandTable(table, variantsDir, outputDir, outputs) || failed;
    }
    if (failed) {
        return 1;
    }
    for (const auto& output : outputs) {
        std::filesystem::create_directories(output.Path.parent_path(), error);
        std::ofstream stream(output.Path, std::ios::binary | std::ios::trunc);
        stream << output.Text << "\n";
        if (!stream.flush()) {
            std::cerr << output.Path.string() << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
