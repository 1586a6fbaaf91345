/*
 * Copies a save folder's regular files into a new temporary folder that lives as long as the
 * returned object. Subfolders are left out.
 */
#include "app/ScratchSaves.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/prefs/SaveFolderLock.h"

namespace duel::app {

namespace fs = std::filesystem;

std::unique_ptr<ScratchSaves> ScratchSaves::CopyOf(const fs::path& saves, std::string& error) {
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    if (ec) {
        error = "no temporary folder for a copy of the saves: " + ec.message();
        return nullptr;
    }
    std::string pattern = (temp / "duel-saves-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        error = "cannot make a folder for a copy of the saves in '" + temp.string() +
                "': " + std::strerror(errno);
        return nullptr;
    }
    // From here the object owns the folder, so each early return below also removes it with
    // whatever was copied.
    std::unique_ptr<ScratchSaves> scratch(new ScratchSaves(fs::path(name.data())));
    if (!fs::exists(saves, ec)) return scratch;  // a fresh install: nothing to copy
    for (const fs::directory_entry& entry : fs::directory_iterator(saves, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().filename() == SaveFolderLock::kFileName)
            continue;
        fs::copy_file(entry.path(), scratch->path_ / entry.path().filename(), ec);
        if (ec) {
            error = "cannot copy '" + entry.path().string() + "': " + ec.message();
            return nullptr;
        }
    }
    // If the folder could not be opened, the loop had no entries to visit and only ec tells.
    if (ec) {
        error = "cannot read the save folder '" + saves.string() + "': " + ec.message();
        return nullptr;
    }
    return scratch;
}

ScratchSaves::~ScratchSaves() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace duel::app
