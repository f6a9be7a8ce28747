/*
 * Keeps string preferences in a map that is filled from a JSON file once, in the constructor, and
 * written back whole by Save. Loading is all or nothing: content that fails a check is handed to
 * SetAside, which renames the file out of the way and leaves the map empty. If that rename fails,
 * or the path holds something other than a regular file, _blocked is set and Save returns false
 * from then on. Edits change only the map, so they are lost unless Save follows.
 */
#include "engine/platform/PreferencesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/UserDataFolder.h"

namespace Engine {
namespace {

// Call this straight after the failing call, since a later system call may overwrite errno.
std::string ErrorText() {
    return std::strerror(errno);
}

// Writes all bytes to the descriptor, going on after short writes; false on an error (errno kept).
bool WriteAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            // A signal arrived before any byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // With 10 bytes and a first write of 4, the next call starts at offset 4 and asks for 6.
        written += static_cast<size_t>(n);
    }
    return true;
}

// Replaces the file with the bytes so that at every moment the file holds either the old bytes or all
// of the new ones: temporary sibling, flush to disk, rename over, then flush the folder entry.
bool WriteAtomically(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    // The temporary file sits in the same folder because rename can only replace a file within one
    // file system.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrorText();
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete contents.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) {
        error = ErrorText();
    }
    // Close can report a late write error, so it counts as a failure, but an earlier error text is
    // not replaced.
    if (::close(fd) != 0 && ok) {
        error = ErrorText();
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = ErrorText();
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // A bare file name has no parent path; its folder is the working directory.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // The new contents are already in place here, so failing to open the folder does not turn the
    // result into false.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

}  // namespace

PreferencesFile::PreferencesFile(const std::filesystem::path& folder) {
    const std::filesystem::path chosen = folder.empty() ? DefaultFolder() : folder;
    std::error_code ec;
    if (!chosen.empty()) {
        std::filesystem::create_directories(chosen, ec);
        if (ec) {
            Log::Error("Preferences folder {0} cannot be made: {1}", chosen.string(), ec.message());
        }
    }
    _path = chosen / FILE_NAME;
    Load();
}

std::filesystem::path PreferencesFile::DefaultFolder() {
    std::filesystem::path folder = UserDataFolder::Find("Frontier");
    if (folder.empty()) {
        Log::Error("The user's data folder is not available: no home folder is known");
    }
    return folder;
}

void PreferencesFile::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(_path, ec)) {
        return;  // first run
    }
    // A folder or a device in the file's place is not ours to move: run without saving.
    if (!std::filesystem::is_regular_file(_path, ec)) {
        _blocked = true;
        Log::Error(
            "Preferences file {0} is not a file; the preferences start empty and nothing will be saved",
            _path.string());
        return;
    }
    std::ifstream in(_path, std::ios::binary);
    if (!in) {
        SetAside("cannot be opened");
        return;
    }
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // The stream buffer throws when the system refuses the read itself.
        in.setstate(std::ios::badbit);
    }
    if (in.bad()) {
        SetAside("cannot be read");
        return;
    }
    // With exceptions switched off, bad syntax, including an empty file, gives a discarded value
    // instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        SetAside("is not a JSON object");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            // Entries read before the bad one are dropped too: {"a":"x","b":5} loads nothing, not
            // just "a".
            _values.clear();
            SetAside(Format("has a value that is not a string under \"{0}\"", key));
            return;
        }
        _values[key] = value.get<std::string>();
    }
}

void PreferencesFile::SetAside(const std::string& reason) {
    std::filesystem::path aside = _path;
    aside += ".corrupt";
    std::error_code ec;
    // Takes the first free name, .corrupt, then .corrupt.1, .corrupt.2 and so on, because rename
    // would replace a file kept from an earlier failure.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = _path;
        aside += Format(".corrupt.{0}", n);
    }
    std::filesystem::rename(_path, aside, ec);
    if (ec) {
        _blocked = true;
        Log::Error(
            "Preferences file {0} {1} and cannot be moved aside ({2}); it is left untouched and nothing "
            "will be saved over it",
            _path.string(), reason, ec.message());
        return;
    }
    Log::Error("Preferences file {0} {1}; it is kept as {2} and the preferences start empty", _path.string(),
               reason, aside.string());
}

std::string PreferencesFile::Get(std::string_view key, std::string_view defaultValue) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a string.
    // A stored empty string counts as found and does not give the default.
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : std::string(defaultValue);
}

void PreferencesFile::Set(std::string_view key, std::string value) {
    _values[std::string(key)] = std::move(value);
}

bool PreferencesFile::Has(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void PreferencesFile::Delete(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        _values.erase(found);
    }
}

bool PreferencesFile::Save() {
    if (_blocked) {
        Log::Error("Preferences are not saved: {0} could not be read or is not a file, and is kept as it is",
                   _path.string());
        return false;
    }
    std::string bytes;
    try {
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [key, value] : _values) {
            json[key] = value;
        }
        // dump throws when a string is not valid UTF-8. That happens before the file is touched,
        // so the previous save stays.
        bytes = json.dump();
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Preferences are not saved: {0}", e.what());
        return false;
    }
    std::string error;
    if (!WriteAtomically(_path, bytes, error)) {
        Log::Error("Preferences are not saved to {0}: {1}", _path.string(), error);
        return false;
    }
    return true;
}

}  // namespace Engine
