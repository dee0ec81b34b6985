#include "ProblemList.h"

QString JoinProblems(const QStringList& problems, qsizetype named)
{
    QString text = problems.mid(0, named).join(QStringLiteral("; "));
    if (problems.size() > named)
        text += QStringLiteral(" and %1 more").arg(problems.size() - named);
    return text;
}
