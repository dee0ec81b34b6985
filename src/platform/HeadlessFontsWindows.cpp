/*
 * Points Qt's font folder variable at the Fonts folder inside the Windows directory.
 */
#include "HeadlessFonts.h"

#include <QDir>
#include <QString>
#include <windows.h>

void UseSystemFontsWhenHeadless()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        return;
    wchar_t windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    // For a buffer too small the call returns the size it needs, so MAX_PATH or more means no path
    // was stored.
    if (length == 0 || length >= MAX_PATH)
        return;
    const QString fonts = QDir(QString::fromWCharArray(windows, int(length)))
                              .filePath(QStringLiteral("Fonts"));
    qputenv("QT_QPA_FONTDIR", QDir::toNativeSeparators(fonts).toLocal8Bit());
}
