/*
 * Helpers shared by the tests: recorded messages as plain texts, file reading and writing, a
 * folder for images, and small calculations that tests compare against. They hold no state between
 * calls, apart from the application object, which stays in place once made.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

QStringList RecordingSink::texts() const
{
    QStringList list;
    for (const Message& message : messages)
        list << message.text;
    return list;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString TestImagePath(const QString& fileName)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("quorvel-test-images"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}

QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation reorder its values: "%2 of %1" and "%1 of %2" both give %1, %2.
    // Repeats are kept.
    found.sort();
    return found;
}

// Needs at least one point. With (1000, 10) and (2000, 20), 1500 gives 10 + 10 * 500 / 1000 = 15;
// past the last point its advance holds.
double Along(const std::vector<CurvePoint>& points, double rpm)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const CurvePoint& p = points[i - 1];
        const CurvePoint& q = points[i];
        if (rpm <= q.rpm)
            return p.advance + (q.advance - p.advance) * (rpm - p.rpm) / (q.rpm - p.rpm);
    }
    return points.back().advance;
}

void EnsureCoreApplication()
{
    // Static because QCoreApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "quorvel_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
