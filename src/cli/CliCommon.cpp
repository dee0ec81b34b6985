/*
 * Holds what the commands share for talking to the shell: messages on stderr with the tool's name
 * in front, results on standard output, and the exit status that goes with a failure. PrintOut()
 * reports no error; StandardOutputWritten() finds lost output afterwards, so it belongs after the
 * last print.
 */
#include "CliCommon.h"

#include "FileSaving.h"
#include "StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

void StderrSink::showMessage(const Message& message)
{
    // Keeps a message to one line: two lines "a" and "b" come out as "a b".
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

void PrintFileOut(const QByteArray& bytes)
{
    WriteBytesToStandardOutput(bytes);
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

bool IsStandardOutput(const QString& path)
{
    return path == QLatin1String("-");
}

bool OutputPathUsable(const QString& path, const QString& label)
{
    if (IsStandardOutput(path))
        return true;
    const auto problem = OutputPathProblem(path);
    if (problem)
        Fail(QStringLiteral("%1: %2").arg(label, *problem));
    return !problem;
}

bool WriteOutput(const QString& path, const QByteArray& bytes)
{
    if (IsStandardOutput(path)) {
        PrintFileOut(bytes);
        return true;
    }
    StderrSink sink;
    return SaveFileAtomically(path, bytes, sink);
}

bool StandardOutputWritten()
{
    // Cleared so that an old error is not named as the cause. When an earlier write failed but
    // this flush succeeds, errno can still be 0, and the general wording is used.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && std::ferror(stdout) == 0)
        return true;
    const int cause = errno;
    Fail(QStringLiteral("standard output could not be written: %1")
             .arg(cause != 0 ? QString::fromLocal8Bit(std::strerror(cause))
                             : QStringLiteral("a write failed")));
    return false;
}
