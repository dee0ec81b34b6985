// Every frame of a send, checked against frames computed by a separate
// reference from the conversion rules (tests/tools/reference_frames.py), for
// one, two and six curves, power jets, shift delay, both transports and every
// refusal. See tests/link/golden/README.md for the case format.
#include "CatalogueFile.h"
#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

namespace {

const QString kGolden = QStringLiteral(QUORVEL_GOLDEN_DIR);

// Each test takes the name of one case folder as its parameter and builds a fresh installation
// from it in a temporary folder.
class GoldenFramesTest : public ::testing::TestWithParam<QString>
{
protected:
    // A program folder with the case's catalogue (scrambled) and corrections.
    QString install(const QString& caseDir)
    {
        // The closing slash is needed twice: file names are joined straight onto this path, and
        // the settings store it as the program folder.
        const QString program = dir.filePath(QStringLiteral("program")) + QLatin1Char('/');
        WriteFile(program + QStringLiteral("Quorvel.eHmd"),
                  ScrambleCatalogue(ReadFile(caseDir + QStringLiteral("/catalogue.txt")),
                                    BuildCatalogueKey()));
        // For a case without a Corrections folder the iterator has nothing to give and the loop is
        // passed over.
        QDirIterator corrections(caseDir + QStringLiteral("/Corrections"), QDir::Files);
        while (corrections.hasNext()) {
            const QString file = corrections.next();
            WriteFile(program + QStringLiteral("Corrections/") + QFileInfo(file).fileName(),
                      ReadFile(file));
        }
        return WriteTestInstallation(dir.path(), program);
    }

    QTemporaryDir dir;
};

TEST_P(GoldenFramesTest, sendWritesExactlyTheReferenceFrames)
{
    const QString caseDir = kGolden + QLatin1Char('/') + GetParam();
    const QString settings = install(caseDir);
    const QList<QByteArray> unit =
        ReadFile(caseDir + QStringLiteral("/unit.txt")).trimmed().split('\n');
    // The first line of unit.txt is the value for --unit; an optional second line "usb" chooses
    // the other transport.
    QStringList args = {QStringLiteral("frames"), caseDir + QStringLiteral("/project.tbp"),
                        QStringLiteral("--unit"), QString::fromLatin1(unit[0].trimmed())};
    if (unit.size() > 1 && unit[1].trimmed() == "usb")
        args << QStringLiteral("--usb");
    const CliRun run = RunCli(args, settings);

    const QByteArray expected = ReadFile(caseDir + QStringLiteral("/expected.txt"));
    const qsizetype messageAt = expected.indexOf("MESSAGE:\n");
    // expected.txt holds the exit status on its first line, then the frames, then, after a
    // "MESSAGE:" line if there is one, the text for standard error.
    const QList<QByteArray> head =
        expected.left(messageAt < 0 ? expected.size() : messageAt).split('\n');
    EXPECT_EQ(run.status, head[0].toInt()) << run.err.constData();
    const QByteArray frames = head.mid(1).join('\n');
    // A file that ends without a line feed gets one here, while no frames at all stays empty, as
    // for a refused send.
    EXPECT_EQ(run.out, frames.endsWith('\n') || frames.isEmpty() ? frames : frames + '\n');

    // 9 is the length of "MESSAGE:" with its line feed. Without that mark standard error must be
    // empty.
    QByteArray messages = messageAt < 0 ? QByteArray() : expected.mid(messageAt + 9);
    messages.replace("\\n", "\n");
    EXPECT_EQ(QString::fromUtf8(run.err).toStdString(), QString::fromUtf8(messages).toStdString());
}

QStringList Cases()
{
    return QDir(kGolden).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenFramesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<QString>& param) {
                             // The folder name becomes part of the test's name, so it may hold
                             // only letters, digits and underscores.
                             return param.param.toStdString();
                         });

} // namespace
