// The view tests paint widgets and text, which need an application object.
#include "HeadlessFaces.h"
#include "HeadlessFonts.h"

#include <gtest/gtest.h>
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
    UseWindowFacesWhenHeadless();
    return RUN_ALL_TESTS();
}
