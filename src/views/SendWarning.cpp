/*
 * Joins the lines from PointsAboveLimit() into one yes/no warning, whose answer decides whether
 * the send goes on.
 */
#include "SendWarning.h"

bool AcceptPointsAboveLimit(const Project& project, MessageSink& sink, const LimitTexts& texts)
{
    const QStringList lines = PointsAboveLimit(project, texts);
    if (lines.isEmpty())
        return true;
    return sink.askYesNo({lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + texts.sendAnyway,
                          MessageIcon::Warning});
}
