#pragma once

#include <QString>
#include <QStringList>

// The count of the problems a message leaves out (%1), in English: the
// command-line tool's words.
const QString& EnglishAndMore();

// The problems of one file or one start-up, joined for a single message.
// A damaged file can have thousands: the message names the first `named`
// and counts the rest in `andMore` (English by default, the window gives its
// language's), so that it stays readable.
QString JoinProblems(const QStringList& problems, const QString& andMore = EnglishAndMore(),
                     qsizetype named = 10);

// Problems as they are found, keeping only the ones a message names: a file
// with millions of them costs no more memory than one with ten.
class ProblemList
{
public:
    void add(const QString& problem);
    // Adds a problem that stands for many alike, once however often it occurs.
    void addOnce(const QString& problem);
    bool isEmpty() const { return m_named.isEmpty(); }
    // As JoinProblems joins them.
    QString joined(const QString& andMore = EnglishAndMore()) const;

private:
    static constexpr qsizetype kNamed = 10;
    QStringList m_named;
    QStringList m_once;
    qsizetype m_more = 0;
};
