// Save files through POSIX calls, for the flush to the disk (fsync) that the
// standard streams do not offer.
#include "engine/serialization/NrbfFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& doing, const std::filesystem::path& file, int error) {
    throw std::system_error(error, std::generic_category(),
                            "[Nrbf] " + doing + " " + file.string());
}

// Closes a descriptor once, whatever way the scope is left.
class Descriptor {
public:
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    int Get() const { return fd; }
    int Close() {
        const int result = ::close(fd);
        fd = -1;
        return result;
    }

private:
    int fd;
};

}  // namespace

std::vector<std::uint8_t> NrbfFile::Read(const std::filesystem::path& file) {
    // Without blocking: opening a FIFO for reading would otherwise wait for a
    // writer for ever. Reads of a regular file ignore the flag.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.Get() < 0)
        Fail("cannot open", file, errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        Fail("cannot read", file, errno);
    if (!S_ISREG(info.st_mode))
        Fail("not a regular file:", file, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    if (static_cast<std::uint64_t>(info.st_size) > MaxSize)
        Fail("too large to read:", file, EFBIG);

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("cannot read", file, errno);
        if (got == 0)
            break;  // the file shrank while being read
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

void NrbfFile::Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0)
            Fail("cannot create", temporary, errno);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t wrote = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0) {
                const int error = errno;
                ::unlink(temporary.c_str());
                Fail("cannot write", temporary, error);
            }
            done += static_cast<std::size_t>(wrote);
        }
        if (::fsync(fd.Get()) != 0 || fd.Close() != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            Fail("cannot flush", temporary, error);
        }
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace", file, error);
    }
    // The rename itself reaches the disk with the folder's entry.
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0)
        ::fsync(directory.Get());
}

void NrbfFile::MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    if (::rename(file.c_str(), aside.c_str()) != 0)
        Fail("cannot move aside", file, errno);
}

}  // namespace engine
