#include "SendWarning.h"

bool AcceptPointsAboveLimit(const Project& project, MessageSink& sink, const LimitTexts& texts)
{
    const QStringList lines = PointsAboveLimit(project, texts);
    if (lines.isEmpty())
        return true;
    // The unit gets the limit where a point lies above it: No unless meant.
    return sink.askYesNo(
        {.text = lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + texts.sendAnyway,
         .icon = MessageIcon::Warning,
         .noByDefault = true});
}
