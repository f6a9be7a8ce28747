// The map build: compiles every region source data/maps/*.map into its map template <out>/<name>.json.
// Usage: frontier_map_compile <source folder> <output folder> [<templates folder> [<balance folder>]]
// With a templates folder (data/templates), every placed object's template must be there. With a balance
// folder (data/balance), every region the game plays (loc-<region>.map) must be one that can be finished
// (tools/lib/RegionFinishCheck.h).
// Any error in any source is reported with its file and line, nothing is written, and the exit code is 1.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/lib/BuildFiles.h"
#include "tools/lib/MapCompiler.h"
#include "tools/lib/RegionFinishCheck.h"

using Frontier::Tools::OutputFile;
using Frontier::Tools::ReadTextFile;

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::cerr << "usage: frontier_map_compile <source folder> <output folder> [<templates folder> "
                     "[<balance folder>]]\n";
        return 2;
    }
    const std::filesystem::path sourceDir = argv[1];
    const std::filesystem::path outputDir = argv[2];
    const std::filesystem::path templatesDir = argc >= 4 ? argv[3] : "";
    std::optional<Game::Scripts::GameBalance> balance;
    if (argc == 5) {
        try {
            balance = Game::Scripts::RegionFinishCheck::ReadBalance(argv[4]);
        } catch (const std::exception& exception) {
            std::cerr << exception.what() << "\n";
            return 1;
        }
    }
    std::vector<std::filesystem::path> sources;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".map") {
            sources.push_back(entry.path());
        }
    }
    if (error) {
        std::cerr << sourceDir.string() << ": " << error.message() << "\n";
        return 1;
    }
    std::sort(sources.begin(), sources.end());

    std::vector<OutputFile> compiled;
    bool failed = false;
    for (const auto& source : sources) {
        std::string text;
        if (!ReadTextFile(source, text)) {
            std::cerr << source.string() << ": cannot be read\n";
            failed = true;
            continue;
        }
        try {
            using Game::Scripts::MapCompiler;
            const auto parsed = MapCompiler::Parse(text, source.filename().string());
            if (!templatesDir.empty()) {
                MapCompiler::CheckObjectTemplates(parsed, templatesDir);
            }
            // The regions the game plays are "loc-<region>"; a test map of another name is not one of them.
            const bool playedRegion = source.stem().string() == "loc-" + std::to_string(parsed.Region);
            if (balance && playedRegion) {
                Game::Scripts::RegionFinishCheck::Run(parsed, *balance);
            }
            const auto json = MapCompiler::Emit(parsed, templatesDir);
            compiled.push_back({outputDir / (source.stem().string() + ".json"), json.dump(1, '\t')});
        } catch (const std::exception& exception) {
            std::cerr << exception.what() << "\n";
            failed = true;
        }
    }
    if (failed) {
        return 1;
    }

    return Frontier::Tools::WriteOutputFiles(compiled) ? 0 : 1;
}
