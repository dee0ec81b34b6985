// The painting tests draw text, which needs an application object; no widgets.
#include "HeadlessFonts.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Headless unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseSystemFontsWhenHeadless();
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    // A headless platform without font aliases (on Windows) takes the first
    // face it knows as the default, a fixed-pitch one; a window never gets
    // one, it gets the system's sans serif.
    if (QFontInfo(QGuiApplication::font()).fixedPitch()) {
        for (const char* family : {"Segoe UI", "Tahoma", "Liberation Sans"}) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
                QFont font = QGuiApplication::font();
                font.setFamily(QString::fromLatin1(family));
                QGuiApplication::setFont(font);
                break;
            }
        }
    }
    return RUN_ALL_TESTS();
}
