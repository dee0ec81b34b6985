#include "FtdiCable.h"

#ifdef QUORVEL_WITH_LIBFTDI

#include "LinkSession.h"

#include <array>
#include <cstdio>
#include <ftdi.h>
#include <libusb.h>
#include <unistd.h>

namespace {

// Whether this user may open the USB device node of `device`: a cable the
// udev rule does not give to the user's group is root's alone.
bool MayOpen(libusb_device* device)
{
    std::array<char, 32> node{};
    std::snprintf(node.data(), node.size(), "/dev/bus/usb/%03u/%03u",
                  unsigned(libusb_get_bus_number(device)),
                  unsigned(libusb_get_device_address(device)));
    return ::access(node.data(), R_OK | W_OK) == 0 || ::access(node.data(), F_OK) != 0;
}

class LibFtdiCable : public FtdiCable
{
public:
    ~LibFtdiCable() override { close(); }

    bool open(const QString& description, QString* error) override
    {
        m_context = ftdi_new();
        if (!m_context) {
            *error = QStringLiteral("the USB library could not start");
            return false;
        }
        ftdi_device_list* devices = nullptr;
        // Vendor and product 0: every product id of the chip maker.
        const int found = ftdi_usb_find_all(m_context, &devices, 0, 0);
        bool opened = false;
        bool forbidden = false;
        for (ftdi_device_list* d = devices; found > 0 && d && !opened; d = d->next) {
            std::array<char, 128> text{};
            if (ftdi_usb_get_strings(m_context, d->dev, nullptr, 0, text.data(), int(text.size()),
                                     nullptr, 0) == 0 &&
                description == QString::fromLatin1(text.data()))
                opened = ftdi_usb_open_dev(m_context, d->dev) == 0;
            // A cable whose description cannot even be read may be one this
            // user is not allowed to open.
            else if (!MayOpen(d->dev))
                forbidden = true;
        }
        if (devices)
            ftdi_list_free(&devices);
        if (!opened && forbidden) {
            *error = kCableNoPermission;
            close();
            return false;
        }
        if (!opened || ftdi_set_baudrate(m_context, 19200) < 0 ||
            ftdi_set_line_property(m_context, BITS_8, STOP_BIT_1, NONE) < 0 ||
            ftdi_setdtr(m_context, 1) < 0) {
            *error = QString::fromLatin1(ftdi_get_error_string(m_context));
            close();
            return false;
        }
        // Replies are a few bytes: hand them over at once, not after 16 ms.
        ftdi_set_latency_timer(m_context, 2);
        ftdi_tcioflush(m_context);
        m_open = true;
        return true;
    }

    bool write(const QByteArray& bytes) override
    {
        return m_open &&
               ftdi_write_data(m_context, reinterpret_cast<const unsigned char*>(bytes.constData()),
                               int(bytes.size())) == int(bytes.size());
    }

    int read(char* buffer, int max) override
    {
        if (!m_open)
            return -1;
        return ftdi_read_data(m_context, reinterpret_cast<unsigned char*>(buffer), max);
    }

    void purge() override
    {
        if (m_open)
            ftdi_tcioflush(m_context);
    }

    bool setEventCharacter(char c) override
    {
        return m_open && ftdi_set_event_char(m_context, static_cast<unsigned char>(c), 1) == 0;
    }

    void close() override
    {
        if (m_context) {
            if (m_open) {
                ftdi_setdtr(m_context, 0);
                ftdi_usb_close(m_context);
            }
            ftdi_free(m_context);
        }
        m_context = nullptr;
        m_open = false;
    }

private:
    ftdi_context* m_context = nullptr;
    bool m_open = false;
};

} // namespace

std::unique_ptr<FtdiCable> MakeLibFtdiCable()
{
    return std::make_unique<LibFtdiCable>();
}

#else

std::unique_ptr<FtdiCable> MakeLibFtdiCable()
{
    return nullptr;
}

#endif
