// A stand-in for the cable maker's D2XX library, built by the tests: the
// calls the program makes, with the published names and argument types, on
// one pretend cable "USB <-> Serial". Each call is logged, so that a test
// sees what the program asked of the library; FakeD2xx_Queue gives the
// cable bytes to read.
#include <cstdint>
#include <cstring>
#include <string>

#ifdef _WIN32
// C linkage keeps the plain function names, which is how a library loaded at run time looks them
// up; dllexport puts them in the DLL's export table.
#define FAKE_EXPORT extern "C" __declspec(dllexport)
#else
// Keeps the functions visible to the loader even when the build hides symbols by default.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

using Status = std::uint32_t;
constexpr Status kOk = 0, kDeviceNotFound = 2, kInvalidHandle = 1;
// Only its address matters, as the handle value; the number is not used.
int g_cable = 0; // the one handle there is
// One entry a line, kept until FakeD2xx_Reset.
std::string g_log;
std::string g_incoming;

void Log(const std::string& entry)
{
    g_log += entry + "\n";
}

bool Valid(void* handle)
{
    // Compares the address only, so closing does not make the handle invalid.
    return handle == &g_cable;
}

} // namespace

// The pointer is into g_log itself: copy the text before the next logged call or reset.
FAKE_EXPORT const char* FakeD2xx_Log()
{
    return g_log.c_str();
}

// Drops unread bytes too, so a test queues its bytes after the reset.
FAKE_EXPORT void FakeD2xx_Reset()
{
    g_log.clear();
    g_incoming.clear();
}

FAKE_EXPORT void FakeD2xx_Queue(const char* bytes)
{
    g_incoming += bytes;
}

FAKE_EXPORT Status FT_OpenEx(void* argument, std::uint32_t flags, void** handle)
{
    const std::string description = static_cast<const char*>(argument);
    // Logged before the check, so refused attempts show up as well.
    Log("OpenEx " + description + " " + std::to_string(flags));
    if (description != "USB <-> Serial" || flags != 2)
        return kDeviceNotFound;
    *handle = &g_cable;
    return kOk;
}

FAKE_EXPORT Status FT_SetBaudRate(void* handle, std::uint32_t baud)
{
    Log("SetBaudRate " + std::to_string(baud));
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_SetDataCharacteristics(void* handle, unsigned char bits, unsigned char stop,
                                             unsigned char parity)
{
    // std::to_string takes the bytes as integers, so 8 is logged as "8" and not as a control
    // character.
    Log("SetDataCharacteristics " + std::to_string(bits) + " " + std::to_string(stop) + " " +
        std::to_string(parity));
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_SetFlowControl(void* handle, std::uint16_t flow, unsigned char, unsigned char)
{
    Log("SetFlowControl " + std::to_string(flow));
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_SetDtr(void* handle)
{
    Log("SetDtr");
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_ClrDtr(void* handle)
{
    Log("ClrDtr");
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_SetTimeouts(void* handle, std::uint32_t read, std::uint32_t write)
{
    Log("SetTimeouts " + std::to_string(read) + " " + std::to_string(write));
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_SetLatencyTimer(void* handle, unsigned char ms)
{
    Log("SetLatencyTimer " + std::to_string(ms));
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_Purge(void* handle, std::uint32_t mask)
{
    Log("Purge " + std::to_string(mask));
    // Only the lowest bit empties the queue: a mask of 3 does, a mask of 2 is merely logged.
    if (mask & 1)
        g_incoming.clear();
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_SetChars(void* handle, unsigned char event, unsigned char eventOn,
                               unsigned char error, unsigned char errorOn)
{
    Log("SetChars " + std::to_string(event) + " " + std::to_string(eventOn) + " " +
        std::to_string(error) + " " + std::to_string(errorOn));
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_Write(void* handle, void* buffer, std::uint32_t count, std::uint32_t* written)
{
    // Takes count bytes, so the buffer needs no terminating zero.
    Log("Write " + std::string(static_cast<const char*>(buffer), count));
    *written = count;
    return Valid(handle) ? kOk : kInvalidHandle;
}

// Not logged, so a test's expected calls do not list it.
FAKE_EXPORT Status FT_GetQueueStatus(void* handle, std::uint32_t* waiting)
{
    *waiting = std::uint32_t(g_incoming.size());
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_Read(void* handle, void* buffer, std::uint32_t count, std::uint32_t* got)
{
    Log("Read " + std::to_string(count));
    // Never waits: with "b200;" queued and a count of 3, it hands over "b20" and keeps "0;". An
    // empty queue gives 0 bytes and still kOk.
    const std::size_t n = std::min<std::size_t>(count, g_incoming.size());
    std::memcpy(buffer, g_incoming.data(), n);
    g_incoming.erase(0, n);
    *got = std::uint32_t(n);
    return Valid(handle) ? kOk : kInvalidHandle;
}

FAKE_EXPORT Status FT_Close(void* handle)
{
    Log("Close");
    return Valid(handle) ? kOk : kInvalidHandle;
}
