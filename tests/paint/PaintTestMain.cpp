// The painting tests draw text, which needs an application object; no widgets.
#include "HeadlessFaces.h"
#include "HeadlessFonts.h"

#include <gtest/gtest.h>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Headless unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseSystemFontsWhenHeadless();
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    UseWindowFacesWhenHeadless();
    return RUN_ALL_TESTS();
}
