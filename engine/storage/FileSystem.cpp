#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

thread_local std::string t_lastError;

bool Fail(std::string what) {
    t_lastError = std::move(what);
    return false;
}

bool FailErrno(std::string_view what, const fs::path& path) {
    return Fail(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

// Closes on every path out of a scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }
    // Closes now; false when the close reported an error.
    bool Close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

fs::path TemporaryOf(const fs::path& path) {
    fs::path temp = path;
    temp += ".tmp";
    return temp;
}

bool LinkStatus(const fs::path& path, struct stat& st) {
    return ::lstat(path.c_str(), &st) == 0;
}

// Why an opened descriptor is not a regular file we may use; empty when it is one.
std::string NotARegularFile(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (S_ISFIFO(st.st_mode)) return "it is a pipe, not a regular file";
    return "it is not a regular file";
}

// The reason an open with O_NOFOLLOW failed, in the player's words where errno's are obscure.
bool FailOpen(std::string_view what, const fs::path& path) {
    if (errno == ELOOP) return Fail(std::string(what) + " " + path.string() + ": it is a symbolic link");
    if (errno == ENXIO) return Fail(std::string(what) + " " + path.string() + ": it is not a regular file");
    return FailErrno(what, path);
}

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAtomic(const fs::path& path, const fs::path& dir, const fs::path& temp, const std::uint8_t* data,
                 std::size_t size) {
    if (!dir.empty() && !Directory::CreateDirectory(dir)) return false;
    // Exclusive: a link planted at the temporary name is never written through, nor is a file someone
    // else holds open. A file left by a killed write is removed by its owner at the next start.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        if (errno == EEXIST) return Fail("cannot create " + temp.string() + ": something is already there");
        return FailErrno("cannot create", temp);
    }
    bool written = WriteFully(fd.get(), data, size) && ::fsync(fd.get()) == 0;
    const int savedErrno = errno;
    written = fd.Close() && written;
    if (!written) {
        errno = savedErrno;
        FailErrno("cannot write", temp);
        ::unlink(temp.c_str());
        return false;
    }
    // rename() replaces a link at the final name itself, never its target.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        FailErrno("cannot replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    // The folder is not synced: after a power cut the rename may be lost, which still leaves the old
    // whole file, and a sync per save would double its cost.
    return true;
}

template <class Container>
std::optional<Container> ReadAll(const fs::path& path) {
    // O_NONBLOCK: opening a pipe planted at the name would otherwise wait for a writer for ever.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        FailOpen("cannot open", path);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        FailErrno("cannot read", path);
        return std::nullopt;
    }
    if (const std::string why = NotARegularFile(st); !why.empty()) {
        Fail("cannot read " + path.string() + ": " + why);
        return std::nullopt;
    }
    const auto tooBig = [&] {
        Fail("cannot read " + path.string() + ": it is larger than the limit of " +
             std::to_string(File::kMaxReadBytes / (1024 * 1024)) + " MB");
        return std::nullopt;
    };
    if (st.st_size > File::kMaxReadBytes) return tooBig();
    constexpr std::size_t kLimit = static_cast<std::size_t>(File::kMaxReadBytes);
    Container out;
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // The size is a hint: the file may change while it is read, but never past the limit.
    for (;;) {
        if (got == out.size()) {
            if (got == kLimit) {
                char probe = 0;
                ssize_t n;
                do {
                    n = ::read(fd.get(), &probe, 1);
                } while (n < 0 && errno == EINTR);
                if (n > 0) return tooBig();
                if (n < 0) {
                    FailErrno("cannot read", path);
                    return std::nullopt;
                }
                break;
            }
            out.resize(std::min(kLimit, std::max<std::size_t>(got * 2, 4096)));
        }
        const ssize_t n = ::read(fd.get(), reinterpret_cast<char*>(out.data()) + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            FailErrno("cannot read", path);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return out;
}

// rename() that never replaces what is at `to`.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: check first, which only a racing writer could defeat.
    struct stat st {};
    if (LinkStatus(to, st)) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

}  // namespace

std::string Path::Combine(std::string_view first, std::string_view second) {
    if (first.empty()) return std::string(second);
    if (second.empty()) return std::string(first);
    if (second.front() == '/') return std::string(second);
    std::string out(first);
    if (out.back() != '/') out += '/';
    out += second;
    return out;
}

bool Directory::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Directory::CreateDirectory(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    if (fs::is_directory(path, ec)) return true;
    return Fail("cannot create folder " + path.string() + ": " + ec.message());
}

bool File::Exists(const fs::path& path) {
    struct stat st {};
    return LinkStatus(path, st) && S_ISREG(st.st_mode);
}

bool File::Occupied(const fs::path& path) {
    struct stat st {};
    return LinkStatus(path, st);
}

std::int64_t File::Length(const fs::path& path) {
    struct stat st {};
    if (!LinkStatus(path, st) || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

std::optional<std::string> File::ReadAllText(const fs::path& path) {
    return ReadAll<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const fs::path& path) {
    return ReadAll<std::vector<std::uint8_t>>(path);
}

bool File::WriteAllText(const fs::path& path, std::string_view text) {
    return WriteAllText(Target(path), text);
}

File::Target::Target(fs::path file)
    : path(std::move(file)), folder(path.parent_path()), temporary(TemporaryOf(path)) {}

bool File::WriteAllText(const Target& target, std::string_view text) {
    return WriteAtomic(target.path, target.folder, target.temporary,
                       reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool File::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const Target target(path);
    return WriteAtomic(target.path, target.folder, target.temporary, bytes.data(), bytes.size());
}

bool File::AppendLine(const fs::path& path, std::string_view line) {
    // Never through a link (it could point at any file the game may write), never blocking on a pipe.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int opened = ::open(path.c_str(), kFlags, 0644);
    if (opened < 0 && errno == ENOENT) {
        // Only a missing folder costs working out the parent: a line to a known file allocates nothing.
        const fs::path dir = path.parent_path();
        if (!dir.empty() && !Directory::CreateDirectory(dir)) return false;
        opened = ::open(path.c_str(), kFlags, 0644);
    }
    const FileDescriptor fd(opened);
    if (fd.get() < 0) return FailOpen("cannot open", path);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return FailErrno("cannot append to", path);
    if (const std::string why = NotARegularFile(st); !why.empty())
        return Fail("cannot append to " + path.string() + ": " + why);
    // One write, so the line and its end go to the file together; a usual line fits on the stack.
    std::array<std::uint8_t, 4096> local{};
    std::vector<std::uint8_t> large;
    std::uint8_t* out = local.data();
    if (line.size() + 1 > local.size()) {
        large.resize(line.size() + 1);
        out = large.data();
    }
    std::memcpy(out, line.data(), line.size());
    out[line.size()] = '\n';
    if (!WriteFully(fd.get(), out, line.size() + 1)) return FailErrno("cannot append to", path);
    return true;
}

bool File::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (!ec) return true;
    return Fail("cannot delete " + path.string() + ": " + ec.message());
}

std::optional<fs::path> File::KeepCorrupt(const fs::path& path) {
    for (int copy = 1; copy <= kMaxCorruptCopies; ++copy) {
        fs::path aside = path;
        aside += copy == 1 ? std::string(".corrupt") : ".corrupt." + std::to_string(copy);
        if (RenameNoReplace(path, aside) == 0) return aside;
        if (errno != EEXIST && errno != ENOTEMPTY) {
            FailErrno("cannot move aside", path);
            return std::nullopt;
        }
    }
    Fail("cannot move aside " + path.string() + ": " + std::to_string(kMaxCorruptCopies) +
         " copies are kept already");
    return std::nullopt;
}

bool File::RemoveLeftoverTemporary(const fs::path& path) {
    const fs::path temp = TemporaryOf(path);
    struct stat st {};
    if (!LinkStatus(temp, st) || S_ISDIR(st.st_mode)) return false;
    // unlink() removes a link itself, never what it points at.
    if (::unlink(temp.c_str()) == 0) return true;
    return FailErrno("cannot remove", temp);
}

const std::string& File::lastError() {
    return t_lastError;
}

}  // namespace engine
