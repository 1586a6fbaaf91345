/*
 * Reads a file whole, replaces one through a temporary file, and renames one aside without
 * overwriting another. Failures are returned as text made from errno, so errno is saved before any
 * cleanup call that could change it. Descriptors are held by Fd, and released from it where the
 * code closes them itself to control the order or to see the result.
 */
#include "platform/prefs/PrefsFiles.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <utility>

namespace duel::prefs_files {
namespace {

std::string Errno(int e) {
    return std::strerror(e);
}

// Closes a descriptor on every path out of a function.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership: the destructor then closes nothing, so a caller that passes the result
    // to close() closes it exactly once.
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    char buffer[32];
    // Gives for example 20240305-070809, whose fixed width makes names sort by time.
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
    return buffer;
}

// rename(2) that fails with EEXIST instead of replacing the target.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two errors mean that the flag is not supported here, so the link below is tried. Any
    // other, EEXIST included, is the real answer and stays in errno for the caller.
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // A filesystem without the flag: a hard link cannot replace either.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    // Until this succeeds the file has both names.
    if (::unlink(from.c_str()) != 0) return -1;
    return 0;
}

}  // namespace

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    // Appended to the full name, so prefs.json gives prefs.json.tmp in the same directory, where
    // rename(2) can replace the target in one step. The name is fixed, so two saves of one path
    // must not overlap.
    temp += ".tmp";
    return temp;
}

ReadStatus ReadWholeFile(const std::filesystem::path& path, std::string& out, std::string& error,
                         std::size_t maxBytes) {
    out.clear();
    // Non-blocking, so that a FIFO in the file's place cannot hold the open up; only a
    // regular file is read (a device such as /dev/zero would be read until memory runs out).
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        // A missing file is a separate result, not an error, and leaves `error` untouched.
        if (errno == ENOENT) return ReadStatus::Missing;
        error = "cannot open it: " + Errno(errno);
        return ReadStatus::Failed;
    }
    struct stat info {};
    // Asked of the open descriptor, not the path, so the file checked is the one that is read even
    // if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        error = "cannot read it: " + Errno(errno);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        return ReadStatus::Failed;
    }
    char buffer[16384];
    for (;;) {
        // Counts the bytes really read, so a file that grows during the read is stopped too.
        // Exactly maxBytes still passes, and `out` exceeds the limit by at most one buffer. After
        // a failure it may hold part of the file.
        if (out.size() > maxBytes) {
            error = fmt::format("it is larger than {} bytes", maxBytes);
            return ReadStatus::Failed;
        }
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot read it: " + Errno(errno);
            return ReadStatus::Failed;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return ReadStatus::Ok;
}

std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                                const WriteFunction& write) {
    const std::filesystem::path temp = TempPathFor(path);
    // Truncation discards whatever an interrupted earlier save left under this name.
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return fmt::format("cannot create '{}': {}", temp.string(), Errno(errno));

    auto fail = [&](std::string what) {
        // close and unlink may overwrite errno, so the cause is kept first.
        const int e = errno;
        ::close(fd.release());
        ::unlink(temp.c_str());
        return fmt::format("{} '{}': {}", what, temp.string(), Errno(e));
    };
    // A write may take only part of the data: if 4 of 10 bytes go through, the next call starts at
    // byte 4 with 6 left.
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write ? write(fd.get(), data.data() + done, data.size() - done)
                                : ::write(fd.get(), data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 sets no errno and makes no progress; treating it as an I/O error gives
            // the message a cause and keeps the loop from spinning.
            if (n == 0) errno = EIO;
            return fail("cannot write");
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must be on the disk before the rename makes it the current file,
    // or a crash could leave the new name pointing at an empty file.
    if (::fsync(fd.get()) != 0) return fail("cannot sync");
    // close can still report a write error, so it is checked before the rename. The descriptor is
    // given up first and is not closed again after a failure.
    if (::close(fd.release()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return fmt::format("cannot close '{}': {}", temp.string(), Errno(e));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return fmt::format("cannot rename '{}' over it: {}", temp.string(), Errno(e));
    }
    // Make the rename itself durable.
    const std::filesystem::path dir =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new file is already in place here, so this text reports doubt about its surviving a
    // crash, not that the old content was kept.
    if (dirFd.get() < 0 || ::fsync(dirFd.get()) != 0) {
        return fmt::format("saved, but cannot sync the directory '{}': {}", dir.string(),
                           Errno(errno));
    }
    return {};
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string& error) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    // Saves within the same second share a stamp, so a taken name leads to the next: the base
    // itself, then base-2 up to base-999.
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path candidate = n == 1 ? base : fmt::format("{}-{}", base, n);
        if (RenameNoReplace(path, candidate) == 0) return candidate;
        // Only a taken name is worth another try; other errors, such as a missing source, would
        // fail for each candidate.
        if (errno != EEXIST) {
            error = fmt::format("cannot rename it to '{}': {}", candidate.string(), Errno(errno));
            return std::nullopt;
        }
    }
    error = "cannot find a free name beside it";
    return std::nullopt;
}

}  // namespace duel::prefs_files
