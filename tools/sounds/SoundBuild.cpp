// The sound build: frontier_sounds <data/sounds folder> <output folder>
// Synthesises every sound described in the folder's *.json files and writes each as "<name>.wav" into the
// output folder. Nothing is written unless every description reads.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tools/lib/BuildFiles.h"
#include "tools/lib/SoundSynth.h"

namespace {

namespace fs = std::filesystem;

// Sorted because directory iteration has no set order; clips are then built and written in the
// same order on each run. The iterator throws on a folder it cannot open, and main reports that.
std::vector<fs::path> Descriptions(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Builds all clips in memory. main calls this as an argument of Write, so a failure in any
// description throws before the first file is opened.
std::vector<Engine::AudioClip> Synthesise(const fs::path& folder) {
    std::vector<Engine::AudioClip> clips;
    for (const fs::path& file : Descriptions(folder)) {
        std::string text;
        if (!Frontier::Tools::ReadTextFile(file, text)) {
            throw std::runtime_error("cannot read " + file.string());
        }
        try {
            const nlohmann::json descriptions = nlohmann::json::parse(text);
            for (const auto& sound : descriptions.at("sounds")) {
                clips.push_back(Frontier::Tools::SoundSynth::Synthesise(sound));
            }
        } catch (const std::exception& error) {
            // Puts the file path before the inner message, because one file can hold several
            // sounds and the inner error does not know the path.
            throw std::runtime_error(file.string() + ": " + error.what());
        }
    }
    return clips;
}

bool Write(const fs::path& output, const std::vector<Engine::AudioClip>& clips) {
    std::error_code error;
    // The error is not looked at here: if the folder cannot be made, opening the first clip fails
    // and is reported below.
    fs::create_directories(output, error);
    for (const auto& clip : clips) {
        const auto bytes = clip.ToWav();
        const fs::path path = output / (clip.Name() + ".wav");
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Covers a failed open as well as a failed write. Clips written before it stay in the
        // folder.
        if (!file) {
            std::cerr << "frontier_sounds: cannot write " << path.string() << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: frontier_sounds <sound descriptions folder> <output folder>\n";
        return 2;
    }
    try {
        return Write(argv[2], Synthesise(argv[1])) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "frontier_sounds: " << error.what() << "\n";
        return 1;
    }
}
