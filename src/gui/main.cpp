// quorvel: the composition root.
#include "QuorvelApp.h"
#include "StartArguments.h"

#include <cstdio>

namespace {

QStringList ArgumentsAfterProgram(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Print(std::FILE* stream, const QString& text, int status)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    // Help and version are answered before the application exists, so that
    // they work without a display.
    const StartArguments early = ParseStartArguments(ArgumentsAfterProgram(argc, argv));
    if (early.action == StartArguments::Action::PrintHelp)
        return Print(stdout, StartUsage(), 0);
    if (early.action == StartArguments::Action::PrintVersion)
        return Print(stdout, VersionText(), 0);

    CQuorvelApp app(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) off the line by now.
    const StartArguments arguments = ParseStartArguments(app.arguments().mid(1));
    if (arguments.action == StartArguments::Action::Refuse)
        return Print(stderr, QStringLiteral("quorvel: %1\n").arg(arguments.error), 2);
    return app.run(arguments);
}
