#include "QuorvelApp.h"

#include "AppModel.h"
#include "CatalogueFile.h"
#include "DialogSink.h"
#include "InstallationSettings.h"
#include "QuorvelDlg.h"
#include "StartArguments.h"
#include "StartFile.h"

#include <QIcon>
#include <QTimer>

CQuorvelApp::CQuorvelApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationDisplayName(QStringLiteral("Quorvel"));
    setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral(QUORVEL_DESKTOP_ID));
    setWindowIcon(QIcon::fromTheme(QStringLiteral(QUORVEL_DESKTOP_ID)));
}

int CQuorvelApp::run(const StartArguments& arguments)
{
    DialogSink sink;
    const QString keyName = KeyNameFromExecutable(applicationFilePath());
    const StartupSettings settings =
        ReadStartupSettings(keyName, QStringLiteral(QUORVEL_MAKER_URL), sink,
                            UserSettings::CreateWhenMissing, StartupWords::UsersLanguage);
    if (!settings.endRequested)
        CreateDocumentsFolder(settings.installation);
    EngineCatalogue catalogue;
    if (auto text = LoadCatalogueFile(settings.installation.catalogueFile(), sink))
        ParseCatalogue(*text, catalogue, sink);

    // The program lives apart from its window: the window renders it.
    AppModel app(settings, catalogue, sink);
    CQuorvelDlg window(settings, app.editor(), app.workshop(), sink);
    sink.setParent(&window);
    window.show();
    // A failed installation check ends the program once start-up is over.
    if (settings.endRequested) {
        QTimer::singleShot(0, &window, &QWidget::close);
    } else {
        QTimer::singleShot(0, &window, [&window, &sink, &arguments] {
            OpenStartFile(window, sink, arguments.file, arguments.surplus);
        });
    }
    return exec();
}
