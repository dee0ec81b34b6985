#pragma once

// The port choices of the window and of the standard options: 0 none, 1..4
// COM1..COM4, 10 the USB cable (the numbers options files have always
// held), and the choices beyond those: the simulated unit and a serial
// device named by its path (a USB-serial adapter, a pseudo-terminal).
inline constexpr int kPortNone = 0;
inline constexpr int kPortUsb = 10;
inline constexpr int kPortSimulated = 20;
inline constexpr int kPortDevice = 30;

// The line a port choice names.
enum class PortKind
{
    None,
    Com,
    Usb,
    Simulated,
    Device
};

// The kind of a stored choice. Any number above the COM ports' that names
// no newer choice has always stood for the USB cable; 5..8 and the rest name
// no port.
constexpr PortKind PortKindOf(int choice)
{
    if (choice >= 1 && choice <= 4)
        return PortKind::Com;
    if (choice == kPortSimulated)
        return PortKind::Simulated;
    if (choice == kPortDevice)
        return PortKind::Device;
    if (choice > 8)
        return PortKind::Usb;
    return PortKind::None;
}

// The n of COMn for a COM port's choice; 0 for any other.
constexpr int ComPortNumber(int choice)
{
    return PortKindOf(choice) == PortKind::Com ? choice : 0;
}
