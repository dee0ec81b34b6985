#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

// The default face a headless test draws with, as a window would have it. A
// headless platform without font aliases (on Windows) takes the first face
// it knows as the default, a fixed-pitch one; a window gets the system's
// sans serif. Call once the application is made.
inline void UseWindowFacesWhenHeadless()
{
    if (!QFontInfo(QGuiApplication::font()).fixedPitch())
        return;
    for (const char* family : {"Segoe UI", "Tahoma", "Liberation Sans"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            QFont font = QGuiApplication::font();
            font.setFamily(QString::fromLatin1(family));
            QGuiApplication::setFont(font);
            return;
        }
    }
}
