#include "StartFile.h"

#include "MessageSink.h"
#include "QuorvelDlg.h"
#include "WindowTexts.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The file dialog hands over absolute paths; a relative argument is taken
// from the folder the program was started in, so the messages name the same file.
QString AbsolutePath(const QString& file)
{
    return QFileInfo(file).absoluteFilePath();
}

} // namespace

void OpenStartFile(CQuorvelDlg& window, MessageSink& sink, const QString& file,
                   const QStringList& surplus)
{
    // An empty path would open the file dialog instead.
    if (!file.isEmpty()) {
        const QString path = AbsolutePath(file);
        if (QFileInfo(path).suffix().compare(QLatin1String("cuv"), Qt::CaseInsensitive) == 0)
            window.openCurve(path);
        else
            window.openProject(path);
    }
    if (surplus.isEmpty())
        return;
    QStringList names;
    for (const QString& extra : surplus)
        names << QDir::toNativeSeparators(extra);
    sink.showMessage({WindowCaptionsFor(window.editor().state().language())
                          .surplusFiles.arg(names.join(u", "_s)),
                      MessageIcon::Warning});
}
