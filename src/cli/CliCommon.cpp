#include "CliCommon.h"

#include "FileSaving.h"

#include <cstdio>

void StderrSink::showMessage(const Message& message)
{
    QString text = message.text.trimmed();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "quorvel-cli: %s\n", text.toUtf8().constData());
}

bool StderrSink::askYesNo(const Message& question)
{
    showMessage(question);
    return false;
}

void PrintOut(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

void PrintOut(const QString& text)
{
    PrintOut(text.toUtf8());
}

int Fail(const QString& text)
{
    std::fprintf(stderr, "quorvel-cli: %s\n", text.toUtf8().constData());
    return kExitUsage;
}

bool WantsHelp(const QStringList& args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

bool OutputPathUsable(const QString& path, const QString& label)
{
    const auto problem = OutputPathProblem(path);
    if (problem)
        Fail(QStringLiteral("%1: %2").arg(label, *problem));
    return !problem;
}
