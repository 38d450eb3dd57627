#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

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

bool WriteAtomic(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    const fs::path dir = path.parent_path();
    if (!dir.empty() && !Directory::CreateDirectory(dir)) return false;
    fs::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FailErrno("cannot create", temp);
    const bool written = WriteFully(fd, data, size) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        errno = savedErrno;
        FailErrno("cannot write", temp);
        ::unlink(temp.c_str());
        return false;
    }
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
    // A folder opens as a stream whose length reads as the largest offset: refuse it up front.
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        Fail("cannot read " + path.string() + ": it is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        FailErrno("cannot open", path);
        return std::nullopt;
    }
    Container out;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) {
        FailErrno("cannot read", path);
        return std::nullopt;
    }
    in.seekg(0, std::ios::beg);
    if (size > 0) out.resize(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        FailErrno("cannot read", path);
        return std::nullopt;
    }
    return out;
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
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::int64_t File::Length(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return -1;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

std::optional<std::string> File::ReadAllText(const fs::path& path) {
    return ReadAll<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const fs::path& path) {
    return ReadAll<std::vector<std::uint8_t>>(path);
}

bool File::WriteAllText(const fs::path& path, std::string_view text) {
    return WriteAtomic(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool File::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(path, bytes.data(), bytes.size());
}

bool File::AppendLine(const fs::path& path, std::string_view line) {
    const fs::path dir = path.parent_path();
    if (!dir.empty() && !Directory::CreateDirectory(dir)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return FailErrno("cannot open", path);
    std::string buffer;
    buffer.reserve(line.size() + 1);
    buffer.append(line);
    buffer += '\n';
    const bool ok = WriteFully(fd, reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size());
    if (!ok) FailErrno("cannot append to", path);
    ::close(fd);
    return ok;
}

bool File::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (!ec) return true;
    return Fail("cannot delete " + path.string() + ": " + ec.message());
}

bool File::KeepCorrupt(const fs::path& path) {
    fs::path aside = path;
    aside += ".corrupt";
    if (::rename(path.c_str(), aside.c_str()) == 0) return true;
    return FailErrno("cannot move aside", path);
}

const std::string& File::lastError() {
    return t_lastError;
}

}  // namespace engine
