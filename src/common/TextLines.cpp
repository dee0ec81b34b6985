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

TextLineReader::TextLineReader(QIODevice& device, qsizetype maxPerRead, qint64 limit)
    : m_maxPerRead(maxPerRead > 1 ? maxPerRead : 2), m_device(&device), m_unread(limit)
{
}

void TextLineReader::fill()
{
    constexpr qint64 kChunk = 64 * 1024;
    if (!m_device || m_text.size() - m_pos > m_maxPerRead)
        return;
    // What was read is dropped, so the buffer stays a few chunks long.
    m_text.remove(0, m_pos);
    m_pos = 0;
    while (m_text.size() <= m_maxPerRead) {
        QByteArray chunk = m_device->read(qMin(kChunk, m_unread));
        if (chunk.isEmpty())
            break;
        m_unread -= chunk.size();
        if (m_heldCr)
            chunk.prepend('\r');
        m_heldCr = chunk.endsWith('\r');
        if (m_heldCr)
            chunk.chop(1);
        chunk.replace("\r\n", "\n");
        m_text += chunk;
    }
    if (m_text.size() <= m_maxPerRead && m_heldCr) {
        m_text += '\r'; // the file ends with it
        m_heldCr = false;
    }
}

bool TextLineReader::next(QByteArray& line)
{
    fill();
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
