/*
 * Writes a text to a file in one go and turns the first failing step into a message. The folder
 * must already exist, as none is made.
 */
#include "app/OutputFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace duel::app {

bool WriteOutputFile(const std::filesystem::path& path, std::string_view text,
                     std::string_view what, std::string& error) {
    const std::string name = what.empty() ? fmt::format("'{}'", path.string())
                                          : fmt::format("{} '{}'", what, path.string());
    // A bare file name has an empty parent, which means the current folder and needs no check.
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        error =
            fmt::format("cannot write {}: the folder '{}' does not exist", name, folder.string());
        return false;
    }
    auto fail = [&](int e) {
        error = fmt::format("cannot write {}: {}", name,
                            e != 0 ? std::strerror(e) : "the file refused the write");
        return false;
    };
    errno = 0;
    // Opening with "wb" empties an existing file at once, so a later failure does not bring its
    // old content back.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return fail(errno);
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    // fclose may change errno, so the write's own reason is kept first; the close's errno is used
    // only when the write went through.
    const int e = errno;
    if (std::fclose(file) != 0 || !written) return fail(written ? errno : e);
    return true;
}

}  // namespace duel::app
