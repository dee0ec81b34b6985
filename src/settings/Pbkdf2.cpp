#include "Pbkdf2.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace {

// The block's number as the salt's suffix: four bytes, most significant first.
QByteArray BlockIndex(quint32 block)
{
    const char bytes[] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
    return QByteArray(bytes, sizeof bytes);
}

} // namespace

QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int iterations,
                            int length)
{
    // One key for every round: the password's pads are made once.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray key;
    for (quint32 block = 1; key.size() < length; ++block) {
        mac.reset();
        mac.addData(salt);
        mac.addData(BlockIndex(block));
        QByteArray round = mac.result();
        QByteArray sum = round;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(round);
            round = mac.result();
            for (qsizetype j = 0; j < sum.size(); ++j)
                sum[j] = char(sum[j] ^ round[j]);
        }
        key += sum;
    }
    key.truncate(length);
    return key;
}

bool SameBytesInConstantTime(const QByteArray& a, const QByteArray& b)
{
    // The length is no secret: every hash compared has the same.
    if (a.size() != b.size())
        return false;
    unsigned char differs = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        differs |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differs == 0;
}
