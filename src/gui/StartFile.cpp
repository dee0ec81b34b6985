#include "StartFile.h"

#include "MessageSink.h"
#include "QuorvelDlg.h"
#include "TextSnippets.h"

#include <array>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// In the interface language, like every text the window shows.
QString SurplusText(int language)
{
    static const std::array<QString, kLanguageCount> texts = {
        u"Quorvel opens one file at a time; not opened: %1"_s,
        u"Quorvel opent één bestand tegelijk; niet geopend: %1"_s,
        u"Quorvel öffnet eine Datei auf einmal; nicht geöffnet: %1"_s,
        u"Quorvel ouvre un fichier à la fois ; non ouvert : %1"_s,
        u"Quorvel apre un file alla volta; non aperto: %1"_s,
    };
    return texts[LanguageIndex(language)];
}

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
    sink.showMessage(
        {SurplusText(window.editor().language()).arg(names.join(u", "_s)), MessageIcon::Warning});
}
