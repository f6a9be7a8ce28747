// The asset build's sheet import: reads the balance and localization sheets of data/ and writes the
// finished "GameBalance" and "LocalizationsContainer" assets. Any error (a missing sheet, column or
// constant, a value that cannot be converted, a duplicate key) is reported with its file, row and column,
// nothing is written and the exit code is 1, so the build stops.
//
//   frontier_sheet_import <balance sheets folder> <localization sheets folder> <asset folder>

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/sheets/SheetParser.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/localization/LocalizationsContainer.h"

namespace {

// Writes next to the target and renames, so a failed run never leaves a half-written asset.
bool WriteAsset(const std::filesystem::path& folder, const std::string& name, const std::string& text) {
    const auto target = folder / (name + ".json");
    const auto temporary = folder / (name + ".json.tmp");
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text << '\n';
        if (!file) {
            Engine::Log::Error("Can't write {0}", temporary.string());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        Engine::Log::Error("Can't write {0}: {1}", target.string(), error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// The text of every asset, made before any is written, so that a value that cannot be written leaves none.
std::optional<std::array<std::string, 2>> AssetTexts(
    const Game::Scripts::GameBalance& balance, const Game::Scripts::LocalizationsContainer& localization) {
    try {
        return std::array<std::string, 2>{Engine::ToJson(balance).dump(2),
                                          Engine::ToJson(localization).dump(2)};
    } catch (const Engine::Json::exception& error) {
        std::cerr << "Sheet import failed: " << error.what() << "; no asset written\n";
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: frontier_sheet_import <balance folder> <localization folder> <asset folder>\n";
        return 2;
    }
    const std::filesystem::path balanceFolder = argv[1];
    const std::filesystem::path localizationFolder = argv[2];
    const std::filesystem::path assetFolder = argv[3];

    Engine::LogCapture log;
    SheetParse::ImportContext context(true);
    Game::Scripts::GameBalance balance;
    SheetParse::SheetParser::ParseCSVToObject(balance, balanceFolder, "GameBalance", context);
    Game::Scripts::LocalizationsContainer localization;
    SheetParse::SheetParser::ParseCSVToObject(localization, localizationFolder, "LocalizationsContainer",
                                              context);

    // Warnings count too: the game would show the same data with a message on every start.
    const int problems = context.ErrorCount() + log.Count(Engine::LogLevel::Warning);
    if (problems > 0 || log.Count(Engine::LogLevel::Error) > 0) {
        std::cerr << "Sheet import failed: " << std::max(problems, log.Count(Engine::LogLevel::Error))
                  << " problem(s); no asset written\n";
        return 1;
    }
    const auto texts = AssetTexts(balance, localization);
    if (!texts) {
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(assetFolder, error);
    if (!WriteAsset(assetFolder, "GameBalance", (*texts)[0]) ||
        !WriteAsset(assetFolder, "LocalizationsContainer", (*texts)[1])) {
        return 1;
    }
    return 0;
}
