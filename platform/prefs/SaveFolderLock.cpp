#include "platform/prefs/SaveFolderLock.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

namespace duel {
namespace {

// A holder releasing between our open and our flock leaves us holding a file
// that no longer has the name; each round opens it again. A few rounds are plenty
// unless the folder is being fought over without end.
constexpr int kRounds = 16;

std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    std::string_view id(text, static_cast<std::size_t>(n));
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.remove_suffix(1);
    if (id.empty() || id.find_first_not_of("0123456789") != std::string_view::npos) return {};
    return std::string(id);
}

bool SameFile(int fd, const std::filesystem::path& path) {
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

std::unique_ptr<SaveFolderLock> SaveFolderLock::Take(const std::filesystem::path& folder,
                                                     Refusal& refusal, std::string& error) {
    refusal = Refusal::Failed;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot make the save folder '{}': {}", folder.string(), ec.message());
        return nullptr;
    }
    const std::filesystem::path file = folder / kFileName;
    for (int round = 0; round < kRounds; ++round) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            error = fmt::format("cannot lock the save folder '{}': cannot open '{}': {}",
                                folder.string(), file.string(), std::strerror(errno));
            return nullptr;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            const std::string holder = e == EWOULDBLOCK ? HolderOf(fd) : std::string();
            ::close(fd);
            if (e == EWOULDBLOCK) {
                refusal = Refusal::InUse;
                error =
                    fmt::format("the save folder '{}' is in use by another game{}", folder.string(),
                                holder.empty() ? "" : " (process " + holder + ")");
            } else {
                error = fmt::format("cannot lock the save folder '{}': {}", folder.string(),
                                    std::strerror(e));
            }
            return nullptr;
        }
        if (!SameFile(fd, file)) {
            ::close(fd);  // released and removed under us: lock the file now there
            continue;
        }
        // Only a note for whoever is refused next: the lock holds without it.
        const std::string id = fmt::format("{}\n", ::getpid());
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written = ::pwrite(fd, id.data(), id.size(), 0);
        }
        refusal = Refusal::None;
        return std::unique_ptr<SaveFolderLock>(new SaveFolderLock(file, fd));
    }
    error = fmt::format("cannot lock the save folder '{}': '{}' kept being replaced",
                        folder.string(), file.string());
    return nullptr;
}

SaveFolderLock::~SaveFolderLock() {
    // Removed while still held: whoever opened it meanwhile finds the name gone and
    // starts again on a new file.
    ::unlink(file_.c_str());
    ::close(fd_);
}

}  // namespace duel
