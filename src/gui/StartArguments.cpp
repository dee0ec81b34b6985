/*
 * Sorts the command line into files, options and the first unknown option, then settles on one
 * action. main() runs the parser twice: before the application exists, when only help and version
 * are acted on, and again once Qt has removed its own options, when a refusal ends the program. An
 * unknown option is therefore only reported in the result.
 */
#include "StartArguments.h"

StartArguments ParseStartArguments(const QStringList& arguments)
{
    StartArguments result;
    QStringList files;
    QString unknown;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // A lone "-" is too short to be an option and counts as a file, as does everything after
        // "--".
        const bool option =
            !optionsEnded && argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
        if (!option) {
            files << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.action = StartArguments::Action::PrintHelp;
        } else if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            // Help wins in either order: "-v -h" overwrites the version action, "-h -v" leaves
            // help standing.
            if (result.action != StartArguments::Action::PrintHelp)
                result.action = StartArguments::Action::PrintVersion;
        } else if (unknown.isEmpty()) {
            unknown = argument;
        }
    }
    // Settled before the unknown option is looked at, so "--bogus --help" still prints the help.
    if (result.action != StartArguments::Action::Run)
        return result;
    if (!unknown.isEmpty()) {
        result.action = StartArguments::Action::Refuse;
        result.error = QStringLiteral("unknown option '%1' (see 'quorvel --help')").arg(unknown);
        return result;
    }
    if (!files.isEmpty())
        result.file = files.takeFirst();
    result.surplus = files;
    return result;
}

QString StartUsage()
{
    return QStringLiteral(
        "usage: quorvel [FILE]\n"
        "Starts the ignition programmer. FILE, a project (.tbp) or a curve (.cuv), is\n"
        "opened once the window is up, as File > Open would open it; a curve goes into\n"
        "the active curve.\n"
        "\n"
        "  -h, --help      print this text and end\n"
        "  -v, --version   print the version and end\n"
        "\n"
        "The installation is read from the machine-wide settings (/etc/xdg/quorvel.conf);\n"
        "QUORVEL_SETTINGS_DIR=DIR reads DIR/machine/quorvel.conf and DIR/user/quorvel.conf\n"
        "instead. See also quorvel-cli(1).\n");
}

QString VersionText()
{
    return QStringLiteral("quorvel " QUORVEL_VERSION "\n");
}
