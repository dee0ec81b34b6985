/*
 * Takes a new bench password from standard input and hands it to the machine-wide settings.
 * NewPassword() decides how it is read: at a terminal it is asked for twice with typing hidden,
 * otherwise the first line is taken once. Nothing is stored until the password is known to be
 * non-empty and, when typed, to match. Each refusal is told where it is found and ends in the
 * usage status.
 */
#include "BenchPasswordCommand.h"

#include "BenchPassword.h"
#include "CliCommon.h"
#include "HiddenTyping.h"
#include "TerminalCheck.h"

#include <cstdio>
#include <optional>

namespace {

const char kUsage[] =
    "usage: quorvel-cli bench-password\n"
    "Sets the bench's password, which unlocks a project locked for the bench in the\n"
    "window's Send Data. It is read from standard input, never from the command line:\n"
    "typed twice, unseen, at a terminal; else the first line. Only a salted hash of it\n"
    "is kept, in the machine-wide settings (writing them takes an administrator).\n"
    "Exit 0 done, 2 bad usage, an empty password or settings that cannot be written.\n";

// None means the input ended before a single byte, while an empty line gives an empty array. A
// last line without a line end still counts, and a CR before the newline is dropped, so abc, CR,
// LF gives abc.
std::optional<QByteArray> ReadLine()
{
    QByteArray line;
    int c = 0;
    while ((c = std::getchar()) != EOF && c != '\n')
        line += char(c);
    if (c == EOF && line.isEmpty())
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// A line typed unseen after the prompt, at a terminal.
std::optional<QByteArray> AskHidden(const char* prompt)
{
    const HiddenTyping hidden;
    // Hidden before the prompt asks for it, so nothing typed is ever shown.
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    const std::optional<QByteArray> line = ReadLine();
    // The Enter the terminal did not show.
    std::fputc('\n', stderr);
    return line;
}

// The new password; none (and told why) when there is none to set.
std::optional<QString> NewPassword()
{
    const bool typed = StandardInputIsTerminal();
    const std::optional<QByteArray> line = typed ? AskHidden("New bench password: ") : ReadLine();
    if (!line || line->isEmpty()) {
        Fail(QStringLiteral("the password is empty; nothing was changed"));
        return std::nullopt;
    }
    // Input that ends at the second prompt gives none, which is unequal to the first line and so
    // counts as a mismatch.
    if (typed && AskHidden("The same again: ") != line) {
        Fail(QStringLiteral("the two passwords differ; nothing was changed"));
        return std::nullopt;
    }
    return QString::fromLocal8Bit(*line);
}

} // namespace

int RunBenchPasswordCommand(const QStringList& args)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(kUsage));
        return kExitOk;
    }
    if (!args.isEmpty())
        return Fail(
            QStringLiteral("bench-password takes no arguments: the password is read "
                           "from standard input (see 'quorvel-cli bench-password --help')"));
    const std::optional<QString> password = NewPassword();
    // NewPassword() has already told why, so just the status is left.
    if (!password)
        return kExitUsage;
    QString where;
    if (!SetBenchPassword(QStringLiteral("quorvel"), *password, &where))
        return Fail(QStringLiteral("the machine-wide settings %1 cannot be written (run this as "
                                   "an administrator); nothing was changed")
                        .arg(where));
    PrintOut(QStringLiteral("bench password set in %1\n").arg(where));
    return kExitOk;
}
