// The view tests paint widgets and text, which need an application object.
#include "HeadlessFonts.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    // Headless unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseSystemFontsWhenHeadless();
    // Qt's file dialog keeps its last folder and history in the user's
    // configuration. Test programs run side by side: each gets a folder of
    // its own, so that none starts where another left off, and the user's
    // own stays untouched.
    QTemporaryDir configuration;
    if (!configuration.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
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
