#include "FtdiCable.h"

#include <algorithm>
#include <cstdint>
#include <QLibrary>
#include <type_traits>

// The maker's D2XX library, by the calls of its published interface that
// the program makes, declared here: the library is loaded when the cable is
// opened, so the program starts and offers the COM ports without it. Its
// types are Windows' (a 32-bit ULONG and DWORD); a 64-bit build has one
// calling convention, so none is named.
namespace {

using FtHandle = void*;
using FtStatus = std::uint32_t;
constexpr FtStatus kFtOk = 0;
constexpr std::uint32_t kOpenByDescription = 2;
constexpr unsigned char kBits8 = 8, kStopBits1 = 0, kParityNone = 0;
constexpr std::uint16_t kFlowNone = 0;
constexpr std::uint32_t kPurgeRx = 1, kPurgeTx = 2;
// A read waits at most this long for a first byte; a write this long in all.
constexpr std::uint32_t kReadTimeoutMs = 5, kWriteTimeoutMs = 1000;

struct D2xx
{
    FtStatus (*openEx)(void*, std::uint32_t, FtHandle*) = nullptr;
    FtStatus (*setBaudRate)(FtHandle, std::uint32_t) = nullptr;
    FtStatus (*setDataCharacteristics)(FtHandle, unsigned char, unsigned char,
                                       unsigned char) = nullptr;
    FtStatus (*setFlowControl)(FtHandle, std::uint16_t, unsigned char, unsigned char) = nullptr;
    FtStatus (*setDtr)(FtHandle) = nullptr;
    FtStatus (*clrDtr)(FtHandle) = nullptr;
    FtStatus (*setTimeouts)(FtHandle, std::uint32_t, std::uint32_t) = nullptr;
    FtStatus (*setLatencyTimer)(FtHandle, unsigned char) = nullptr;
    FtStatus (*purge)(FtHandle, std::uint32_t) = nullptr;
    FtStatus (*setChars)(FtHandle, unsigned char, unsigned char, unsigned char,
                         unsigned char) = nullptr;
    FtStatus (*write)(FtHandle, void*, std::uint32_t, std::uint32_t*) = nullptr;
    FtStatus (*read)(FtHandle, void*, std::uint32_t, std::uint32_t*) = nullptr;
    FtStatus (*getQueueStatus)(FtHandle, std::uint32_t*) = nullptr;
    FtStatus (*close)(FtHandle) = nullptr;
};

class D2xxCable : public FtdiCable
{
public:
    explicit D2xxCable(const QString& library) : m_library(library) {}
    ~D2xxCable() override { close(); }

    bool open(const QString& description, QString* error) override
    {
        m_libraryMissing = false;
        if (!load(error))
            return false;
        QByteArray name = description.toLatin1();
        if (m_d2xx.openEx(name.data(), kOpenByDescription, &m_handle) != kFtOk) {
            m_handle = nullptr;
            *error = QStringLiteral("no cable \"%1\" is connected").arg(description);
            return false;
        }
        if (m_d2xx.setBaudRate(m_handle, 19200) != kFtOk ||
            m_d2xx.setDataCharacteristics(m_handle, kBits8, kStopBits1, kParityNone) != kFtOk ||
            m_d2xx.setFlowControl(m_handle, kFlowNone, 0, 0) != kFtOk ||
            m_d2xx.setTimeouts(m_handle, kReadTimeoutMs, kWriteTimeoutMs) != kFtOk ||
            m_d2xx.setDtr(m_handle) != kFtOk) {
            *error = QStringLiteral("the cable \"%1\" could not be set up").arg(description);
            close();
            return false;
        }
        // Replies are a few bytes: hand them over at once, not after 16 ms.
        m_d2xx.setLatencyTimer(m_handle, 2);
        purge();
        return true;
    }

    bool write(const QByteArray& bytes) override
    {
        std::uint32_t written = 0;
        QByteArray copy = bytes;
        return m_handle &&
               m_d2xx.write(m_handle, copy.data(), std::uint32_t(copy.size()), &written) == kFtOk &&
               written == std::uint32_t(bytes.size());
    }

    int read(char* buffer, int max) override
    {
        std::uint32_t waiting = 0;
        if (!m_handle || max <= 0 || m_d2xx.getQueueStatus(m_handle, &waiting) != kFtOk)
            return -1;
        // None waiting: one byte, for the read's short time-out.
        const std::uint32_t wanted = std::clamp<std::uint32_t>(waiting, 1, std::uint32_t(max));
        std::uint32_t got = 0;
        if (m_d2xx.read(m_handle, buffer, wanted, &got) != kFtOk)
            return -1;
        return int(got);
    }

    void purge() override
    {
        if (m_handle)
            m_d2xx.purge(m_handle, kPurgeRx | kPurgeTx);
    }

    bool setEventCharacter(char c) override
    {
        return m_handle &&
               m_d2xx.setChars(m_handle, static_cast<unsigned char>(c), 1, 0, 0) == kFtOk;
    }

    bool libraryMissing() const override { return m_libraryMissing; }

    void close() override
    {
        if (m_handle) {
            m_d2xx.clrDtr(m_handle);
            m_d2xx.close(m_handle);
        }
        m_handle = nullptr;
    }

private:
    // Every call resolved, or the library counts as missing: one that lacks
    // a call is not the library these calls were declared for.
    bool load(QString* error)
    {
        // Loaded is not enough: another user of the same file may have loaded it.
        if (m_resolved)
            return true;
        const auto resolve = [this](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                m_library.resolve(name));
            return function != nullptr;
        };
        const bool loaded =
            m_library.load() && resolve(m_d2xx.openEx, "FT_OpenEx") &&
            resolve(m_d2xx.setBaudRate, "FT_SetBaudRate") &&
            resolve(m_d2xx.setDataCharacteristics, "FT_SetDataCharacteristics") &&
            resolve(m_d2xx.setFlowControl, "FT_SetFlowControl") &&
            resolve(m_d2xx.setDtr, "FT_SetDtr") && resolve(m_d2xx.clrDtr, "FT_ClrDtr") &&
            resolve(m_d2xx.setTimeouts, "FT_SetTimeouts") &&
            resolve(m_d2xx.setLatencyTimer, "FT_SetLatencyTimer") &&
            resolve(m_d2xx.purge, "FT_Purge") && resolve(m_d2xx.setChars, "FT_SetChars") &&
            resolve(m_d2xx.write, "FT_Write") && resolve(m_d2xx.read, "FT_Read") &&
            resolve(m_d2xx.getQueueStatus, "FT_GetQueueStatus") &&
            resolve(m_d2xx.close, "FT_Close");
        m_resolved = loaded;
        if (!loaded) {
            *error = QStringLiteral("the cable's library %1 could not be loaded: %2")
                         .arg(m_library.fileName(), m_library.errorString());
            m_library.unload();
            m_libraryMissing = true;
        }
        return loaded;
    }

    QLibrary m_library;
    D2xx m_d2xx;
    FtHandle m_handle = nullptr;
    bool m_resolved = false;
    bool m_libraryMissing = false;
};

} // namespace

std::unique_ptr<FtdiCable> MakeD2xxCable(const QString& library)
{
    return std::make_unique<D2xxCable>(library);
}

std::unique_ptr<FtdiCable> MakeUsbCable()
{
#ifdef Q_OS_WIN
    return MakeD2xxCable();
#else
    return MakeLibFtdiCable();
#endif
}
