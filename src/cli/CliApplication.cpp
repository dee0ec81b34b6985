#include "CliApplication.h"

#include "HeadlessFonts.h"

#include <cstdio>
#include <cstring>
#include <QGuiApplication>

namespace {

bool Paints(int argc, char** argv)
{
    return argc > 2 && std::strcmp(argv[1], "project") == 0 && std::strcmp(argv[2], "print") == 0;
}

// The platform's remarks (a missing runtime folder, font fallbacks) are no
// errors of the run: stderr keeps to the tool's own one-line messages.
void QuietPlatformMessages(QtMsgType type, const QMessageLogContext& context,
                           const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

std::unique_ptr<QCoreApplication> MakeCliApplication(int& argc, char** argv)
{
    if (!Paints(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UseSystemFontsWhenHeadless();
    qInstallMessageHandler(QuietPlatformMessages);
    return std::make_unique<QGuiApplication>(argc, argv);
}
