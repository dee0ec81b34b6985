/*
 * Checks that input is read whole or refused with a reason, from a path as well as from an open
 * device. Both readers take a bound in bytes that the input may reach but not pass, and give no
 * value when they refuse. The file tests build their inputs in a temporary folder, which has to
 * outlive the paths made in it.
 */
#include "InputFile.h"
#include "TestSystem.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The file is closed when the function returns, so the bytes are written out before the caller
// reads the path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

TEST(ReadInputFile, readsAWholeFileUpToItsBound)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("points.csv"), "0,5\n16000,30\n");
    QString reason;
    EXPECT_FALSE(ReadInputFile(path, 12, &reason)) << "13 bytes are more than 12";
    EXPECT_EQ(ReadInputFile(path, 13, &reason).value_or("x"), QByteArray("0,5\n16000,30\n"));
}

// Each is refused with one reason, and nothing of it is kept in memory.
TEST(ReadInputFile, refusesWhatNoInputOfItsKindCanBe)
{
    QTemporaryDir dir;
    const QString large = WriteFile(dir, QStringLiteral("large.json"), QByteArray(5000, ' '));
    QFile sparse(dir.filePath(QStringLiteral("sparse.json")));
    sparse.open(QIODevice::WriteOnly);
    sparse.resize(qint64(2) * 1024 * 1024 * 1024); // 2 GB of nothing on disk
    sparse.close();
    // Nothing writes to this pipe: a plain blocking open for reading would wait without end, so it
    // has to be refused by its kind.
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    if (!MakeNamedPipe(fifo))
        GTEST_SKIP() << kNoNamedPipes;
    struct Case
    {
        QString path;
        const char* reason;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.json")), "no such file"},
        {dir.path(), "it is a folder"},
        {fifo, "it is not a regular file"},
        {QStringLiteral("/dev/zero"), "it is not a regular file"},
        {large, "it is larger than 4 KB, more than a file of its kind can hold"},
        {sparse.fileName(), "it is larger than 4 KB, more than a file of its kind can hold"},
    };
    for (const Case& c : cases) {
        QString reason;
        EXPECT_FALSE(ReadInputFile(c.path, 4096, &reason)) << c.path.toStdString();
        EXPECT_EQ(reason.toStdString(), c.reason) << c.path.toStdString();
    }
}

TEST(ReadInputDevice, aStreamThatGoesOnPastItsBoundIsRefused)
{
    QByteArray endless(3 * 1024 * 1024, '\0');
    QBuffer device(&endless);
    device.open(QIODevice::ReadOnly);
    QString reason;
    EXPECT_FALSE(ReadInputDevice(device, 1024 * 1024, &reason));
    EXPECT_EQ(reason.toStdString(),
              "it is larger than 1 MB, more than a file of its kind can hold");
    // The refused read may have moved the position; without going back, the second read could fall
    // short of the 3 MB.
    device.seek(0);
    EXPECT_EQ(ReadInputDevice(device, 3 * 1024 * 1024, &reason).value_or("").size(),
              endless.size());
}
