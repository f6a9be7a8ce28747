// The template variants build: for every table <folder>/<Base>.tsv below the variants folder with its base
// template <folder>/<Base>.json beside it, writes each row's template <out>/<folder>/<name>.json.
// Usage: frontier_template_variants <variants folder> <output folder>
// Any error is reported with its file (and line), nothing is written, and the exit code is 1.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "tools/lib/BuildFiles.h"
#include "tools/lib/TemplateVariants.h"

namespace {

using Frontier::Tools::OutputFile;
using Frontier::Tools::ReadTextFile;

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
                 const std::filesystem::path& outputDir, std::vector<OutputFile>& outputs) {
    std::filesystem::path base = table;
    base.replace_extension(".json");
    std::string tableText;
    std::string baseText;
    if (!ReadTextFile(table, tableText) || !ReadTextFile(base, baseText)) {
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
    std::vector<OutputFile> outputs;
    bool failed = false;
    for (const auto& table : tables) {
        failed = !ExpandTable(table, variantsDir, outputDir, outputs) || failed;
    }
    if (failed) {
        return 1;
    }
    return Frontier::Tools::WriteOutputFiles(outputs) ? 0 : 1;
}
