#pragma once

// The port choices of the window and of the standard options: 0 none, 1..4
// COM1..COM4, 10 the USB cable (the numbers options files have always
// held), and the choices beyond those: the simulated unit and a serial
// device named by its path (a USB-serial adapter, a pseudo-terminal).
inline constexpr int kPortNone = 0;
inline constexpr int kPortUsb = 10;
inline constexpr int kPortSimulated = 20;
inline constexpr int kPortDevice = 30;
