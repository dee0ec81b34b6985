#include "LockedAppend.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <QFile>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor (and so drops its lock) however the append ends,
// keeping the errno of what failed.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        const int kept = errno;
        ::close(fd);
        errno = kept;
    }
};

bool WriteWhole(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool LockWhole(int fd)
{
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

AppendResult AppendLocked(const QString& path, const QByteArray& lines,
                          const std::function<QByteArray(const QByteArray& tail)>& before)
{
    const QByteArray name = QFile::encodeName(path);
    // Opening a device can act on it (a serial line's DTR): look first.
    struct stat status = {};
    if (::lstat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return AppendResult::NotRegularFile;
    // O_NOFOLLOW: a link put in the file's place since is refused, not
    // followed to whatever it names; O_NONBLOCK: a pipe does not wait. Read
    // access is for the file's end.
    const int fd =
        ::open(name.constData(),
               O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == ELOOP ? AppendResult::NotRegularFile : AppendResult::Failed;
    const Descriptor closer{fd};
    if (::fstat(fd, &status) != 0)
        return AppendResult::Failed;
    if (!S_ISREG(status.st_mode))
        return AppendResult::NotRegularFile;
    if (!LockWhole(fd) || ::fstat(fd, &status) != 0)
        return AppendResult::Failed;
    // What the file ends with is known only under the lock.
    const off_t tailLength = std::min<off_t>(status.st_size, kAppendTailBytes);
    QByteArray tail(qsizetype(tailLength), '\0');
    if (tailLength > 0 && ::pread(fd, tail.data(), std::size_t(tailLength),
                                  status.st_size - tailLength) != tailLength)
        return AppendResult::Failed;
    // One write of the whole text: a line is never cut by another program's.
    return WriteWhole(fd, before(tail) + lines) ? AppendResult::Appended : AppendResult::Failed;
}
