/*
 * Gathers problem texts into one message that names the first few and counts the rest.
 * JoinProblems cuts a finished list, ProblemList counts while problems arrive, and both end in the
 * same helper.
 */
#include "ProblemList.h"

namespace {

// The problems named, and how many more there are.
QString JoinNamed(const QStringList& named, qsizetype more, const QString& andMore)
{
    QString text = named.join(QStringLiteral("; "));
    if (more > 0)
        text += andMore.arg(more);
    return text;
}

} // namespace

const QString& EnglishAndMore()
{
    static const QString text = QStringLiteral(" and %1 more");
    return text;
}

QString JoinProblems(const QStringList& problems, const QString& andMore, qsizetype named)
{
    // With 13 problems and named at 10, ten are joined and %1 becomes 3.
    return JoinNamed(problems.mid(0, named), qMax<qsizetype>(problems.size() - named, 0), andMore);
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
    return JoinNamed(m_named, m_more, andMore);
}
