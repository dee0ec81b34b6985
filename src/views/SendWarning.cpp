#include "SendWarning.h"

bool AcceptPointsAboveLimit(const Project& project, MessageSink& sink)
{
    const QStringList lines = PointsAboveLimit(project);
    if (lines.isEmpty())
        return true;
    return sink.askYesNo(
        {lines.join(QLatin1Char('\n')) + QStringLiteral("\n\nSend anyway?"), MessageIcon::Warning});
}
