#include "QuorvelApp.h"

#include "CatalogueFile.h"
#include "DialogSink.h"
#include "InstallationSettings.h"
#include "MainWindow.h"

#include <QTimer>

CQuorvelApp::CQuorvelApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationDisplayName(QStringLiteral("Quorvel"));
}

int CQuorvelApp::run()
{
    DialogSink sink;
    const QString keyName = KeyNameFromExecutable(applicationFilePath());
    const StartupSettings settings =
        ReadStartupSettings(keyName, QStringLiteral(QUORVEL_MAKER_URL), sink);
    EngineCatalogue catalogue;
    if (auto text = LoadCatalogueFile(settings.installation.catalogueFile(), sink))
        ParseCatalogue(*text, catalogue, sink);

    CQuorvelDlg window(settings, catalogue, sink);
    sink.setParent(&window);
    window.show();
    // A failed installation check ends the program once start-up is over.
    if (settings.endRequested)
        QTimer::singleShot(0, &window, &QWidget::close);
    return exec();
}
