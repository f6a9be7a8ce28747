#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationsContainer.h"

namespace TestSupport {

// Writes a "LocalizationsContainer" asset with the given entries into a folder of its own and points the
// resource store at it while it lives; the localization statics start and end clean.
class LocalizationTestAsset {
public:
    explicit LocalizationTestAsset(std::vector<GeneralTools::Localization::LocalizationData> entries)
        : _previousRoot(Engine::Resources::Root()),
          _folder(std::filesystem::temp_directory_path() / UniqueFolderName()) {
        std::filesystem::create_directories(_folder);
        GeneralTools::Localization::LocalizationsContainer container;
        container.Localization = std::move(entries);
        std::ofstream(_folder / "LocalizationsContainer.json") << Engine::ToJson(container).dump(2);
        Engine::Resources::SetRoot(_folder);
        GeneralTools::Localization::LocalizationsContainer::Reset();
        GeneralTools::Localization::Localization::Reset();
    }
    ~LocalizationTestAsset() {
        GeneralTools::Localization::Localization::Reset();
        GeneralTools::Localization::LocalizationsContainer::Reset();
        Engine::Resources::SetRoot(_previousRoot);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    LocalizationTestAsset(const LocalizationTestAsset&) = delete;
    LocalizationTestAsset& operator=(const LocalizationTestAsset&) = delete;

private:
    // Tests run in parallel processes: the folder must be unique across them, not only within one.
    static std::string UniqueFolderName() {
        static int counter = 0;
        return "frontier-localization-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    }

    std::filesystem::path _previousRoot;
    std::filesystem::path _folder;
};

}  // namespace TestSupport
