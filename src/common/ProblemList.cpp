#include "ProblemList.h"

QString JoinProblems(const QStringList& problems, const QString& andMore, qsizetype named)
{
    QString text = problems.mid(0, named).join(QStringLiteral("; "));
    if (problems.size() > named)
        text += andMore.arg(problems.size() - named);
    return text;
}

void ProblemList::add(const QString& problem)
{
    if (m_named.size() < kNamed)
        m_named << problem;
    else
        ++m_more;
}

void ProblemList::addOnce(const QString& problem)
{
    if (m_once.contains(problem))
        return;
    m_once << problem;
    add(problem);
}

QString ProblemList::joined(const QString& andMore) const
{
    QString text = m_named.join(QStringLiteral("; "));
    if (m_more > 0)
        text += andMore.arg(m_more);
    return text;
}
