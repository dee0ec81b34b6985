/*
 * Makes, stores and checks the salted hash of the bench password in the machine-wide settings.
 * Setting a password draws a fresh salt and writes one text holding scheme, round count, salt and
 * hash. Checking parses that text, derives a hash from the entered password with the stored salt
 * and count, and compares the two. A text that does not parse counts as no password set, and
 * nothing matches it.
 */
#include "BenchPassword.h"

#include "Pbkdf2.h"
#include "SettingsStore.h"

#include <optional>
#include <QDir>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString kKey = QStringLiteral("BenchPassword");
const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// A stored count beyond this is no hash of ours: checking it would hang.
constexpr int kMostIterations = 100000000;

struct StoredHash
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// Gives nothing unless every field is usable, so callers need no checks of their own before
// deriving.
std::optional<StoredHash> ParseStored(const QString& stored)
{
    // The base64 alphabet has no dollar sign, so a well-formed value splits into exactly four
    // parts.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return std::nullopt;
    bool ok = false;
    StoredHash h;
    h.iterations = parts[1].toInt(&ok);
    const auto decode = [](const QString& field) {
        return QByteArray::fromBase64Encoding(field.toLatin1(),
                                              QByteArray::AbortOnBase64DecodingErrors);
    };
    const auto salt = decode(parts[2]);
    const auto hash = decode(parts[3]);
    // The count must lie from 1 to kMostIterations, and the hash must have the length Derive
    // produces, since hashes of different lengths never compare equal.
    if (!ok || h.iterations < 1 || h.iterations > kMostIterations || !salt || !hash ||
        salt.decoded.isEmpty() || hash.decoded.size() != kHashBytes)
        return std::nullopt;
    h.salt = salt.decoded;
    h.hash = hash.decoded;
    return h;
}

QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    return Pbkdf2HmacSha256(password.toUtf8(), salt, iterations, kHashBytes);
}

QString StoredValue(const QString& keyName)
{
    return OpenSettings(SettingsScope::Machine, keyName)->value(kKey).toString();
}

} // namespace

QString BenchPasswordHash(const QString& password, const QByteArray& salt, int iterations)
{
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(Derive(password, salt, iterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool BenchPasswordMatches(const QString& stored, const QString& password)
{
    const std::optional<StoredHash> h = ParseStored(stored);
    // An unusable stored value stops here before any rounds are spent. The count comes from the
    // stored text, so hashes made with another count than today's default still match.
    return h && SameBytesInConstantTime(Derive(password, h->salt, h->iterations), h->hash);
}

bool BenchPasswordIsSet(const QString& keyName)
{
    return ParseStored(StoredValue(keyName)).has_value();
}

bool CheckBenchPassword(const QString& keyName, const QString& password)
{
    return BenchPasswordMatches(StoredValue(keyName), password);
}

bool SetBenchPassword(const QString& keyName, const QString& password, QString* where,
                      int iterations)
{
    const auto settings = OpenSettings(SettingsScope::Machine, keyName);
    *where = QDir::toNativeSeparators(settings->fileName());
    // Known unwritable before the rounds are spent.
    if (!settings->isWritable())
        return false;
    // The bytes start undefined, so the loop must fill every one of them from the system's random
    // generator.
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    for (char& byte : salt)
        byte = char(QRandomGenerator::system()->bounded(256));
    settings->setValue(kKey, BenchPasswordHash(password, salt, iterations));
    // setValue may only change the value in memory; the sync writes it out, so that status can
    // report a failed write.
    settings->sync();
    return settings->status() == QSettings::NoError;
}
