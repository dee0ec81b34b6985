#include "LockedAppend.h"

#include <algorithm>
#include <windows.h>

namespace {

// Closes the handle (and so drops its lock) however the append ends.
struct Handle
{
    HANDLE h;
    ~Handle() { CloseHandle(h); }
};

bool WriteWhole(HANDLE h, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(h, data, DWORD(left), &written, nullptr) || written == 0)
            return false;
        data += written;
        left -= qsizetype(written);
    }
    return true;
}

} // namespace

AppendResult AppendLocked(const QString& path, const QByteArray& lines,
                          const std::function<QByteArray(const QByteArray& tail)>& before)
{
    const std::wstring name = path.toStdWString();
    // A link or junction in the file's place is opened as itself, and refused.
    const HANDLE h = CreateFileW(name.c_str(), FILE_APPEND_DATA | FILE_READ_DATA,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return AppendResult::Failed;
    const Handle closer{h};
    BY_HANDLE_FILE_INFORMATION info = {};
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))
        return AppendResult::NotRegularFile;
    OVERLAPPED whole = {};
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole))
        return AppendResult::Failed;
    LARGE_INTEGER size = {};
    bool written = false;
    if (GetFileSizeEx(h, &size)) {
        // What the file ends with is known only under the lock.
        const LONGLONG tailLength = std::min<LONGLONG>(size.QuadPart, kAppendTailBytes);
        QByteArray tail(qsizetype(tailLength), '\0');
        DWORD read = 0;
        OVERLAPPED at = {};
        const ULONGLONG offset = ULONGLONG(size.QuadPart - tailLength);
        at.Offset = DWORD(offset & 0xffffffffu);
        at.OffsetHigh = DWORD(offset >> 32);
        const bool tailRead =
            tailLength == 0 || (ReadFile(h, tail.data(), DWORD(tailLength), &read, &at) &&
                                LONGLONG(read) == tailLength);
        // Opened for appending only, every write goes to the file's end.
        written = tailRead && WriteWhole(h, before(tail) + lines);
    }
    UnlockFileEx(h, 0, MAXDWORD, MAXDWORD, &whole);
    return written ? AppendResult::Appended : AppendResult::Failed;
}
