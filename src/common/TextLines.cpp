#include "TextLines.h"

#include <cstring>
#include <QFile>

TextLineReader::TextLineReader(const QByteArray& fileBytes, qsizetype maxPerRead)
    : m_text(fileBytes), m_maxPerRead(maxPerRead > 1 ? maxPerRead : 2)
{
    // Only a text with CRs is copied and searched for CR LF.
    if (m_text.contains('\r'))
        m_text.replace("\r\n", "\n");
}

bool TextLineReader::next(QByteArray& line)
{
    if (m_pos >= m_text.size())
        return false;
    const qsizetype take = qMin(m_maxPerRead, m_text.size() - m_pos);
    // Only this read's bytes are searched: a long text without line feeds
    // must not be scanned to its end on every read.
    const char* start = m_text.constData() + m_pos;
    if (const void* lineFeed = std::memchr(start, '\n', std::size_t(take))) {
        const qsizetype length = static_cast<const char*>(lineFeed) - start;
        line = m_text.mid(m_pos, length);
        m_pos += length + 1;
        m_hadLineFeed = true;
    } else {
        line = m_text.mid(m_pos, take);
        m_pos += take;
        m_hadLineFeed = false;
    }
    return true;
}

bool ReadTextFile(const QString& path, QByteArray& text, qint64 limit)
{
    text.clear();
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // read(n) reserves n bytes up front: ask for no more than the file holds.
    if (!file.isSequential()) {
        text = file.read(qMin(limit, file.size()));
        return true;
    }
    while (text.size() < limit) {
        const QByteArray chunk = file.read(qMin<qint64>(64 * 1024, limit - text.size()));
        if (chunk.isEmpty())
            break;
        text += chunk;
    }
    return true;
}
