#include "ProblemList.h"

QString JoinProblems(const QStringList& problems, const QString& andMore, qsizetype named)
{
    QString text = problems.mid(0, named).join(QStringLiteral("; "));
    if (problems.size() > named)
        text += andMore.arg(problems.size() - named);
    return text;
}
