/*
 * Builds two session messages: a write error with its number appended, and a send summary whose
 * pattern depends on the verify result and whose numbers follow the chosen language's locale.
 */
#include "SessionTexts.h"

#include "Languages.h"

using namespace Qt::StringLiterals;

QString UsbWriteFailedText(int errorNumber)
{
    return u"An error occured,\nplease replug\nthe USB-interface.\n\nError code: WR000"_s +
           QString::number(errorNumber);
}

QString SendSummaryText(const SendSummary& summary, int language)
{
    const SendTexts& t = SendTextsFor(language);
    const QLocale locale = LanguageLocale(language);
    const QString& pattern = summary.differing == 1  ? t.sentOneDiffers
                             : summary.differing > 1 ? t.sentManyDiffer
                             : summary.verified      ? t.sentAndVerified
                                                     : t.sent;
    // Tenths of a second: a send takes seconds, and its length is what the user compares.
    const QString text = pattern.arg(locale.toString(summary.writes),
                                     locale.toString(double(summary.elapsedMs) / 1000.0, 'f', 1));
    // Only the many-differ pattern still has %3 here, and arg fills the lowest placeholder left: 3
    // differing registers put "3" there.
    return summary.differing > 1 ? text.arg(locale.toString(summary.differing)) : text;
}
