#include "ReplyCollector.h"

#include "Protocol.h"

namespace {

// Longer than any frame: a run of garbage never grows the buffer without bound.
constexpr qsizetype kMaxPending = 64;

} // namespace

std::optional<QByteArray> ReplyCollector::feed(const QByteArray& bytes)
{
    for (char c : bytes) {
        m_text += c;
        if (m_text.size() > kMaxPending)
            m_text.remove(0, m_text.size() - kMaxPending);
        if (c != ';')
            continue;
        if (auto frame = CompleteReply(m_text)) {
            m_text.clear();
            return frame;
        }
    }
    return std::nullopt;
}
