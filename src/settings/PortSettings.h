#pragma once

#include <QString>
#include <QStringList>

// The device a COMn stands for on this machine: the machine-wide setting
// Ports/COMn of the key, else the platform's default. A blank setting names
// no device: the default stands, and the setting is added to `ignored`.
QString ComPortDevice(const QString& keyName, int number, QStringList* ignored = nullptr);

// The serial device a port choice (PortChoice.h) opens: a COM port's from
// the settings, the path of a device choice as given; nothing for the
// choices that are no serial device.
QString PortChoiceDevice(int portChoice, const QString& devicePath, const QString& keyName,
                         QStringList* ignored = nullptr);
