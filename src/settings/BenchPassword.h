#pragma once

#include <QByteArray>
#include <QString>

// The bench's password, which unlocks a project locked for the bench. It is
// a machine-wide setting ("BenchPassword") and never kept in the clear: the
// settings hold a salted PBKDF2-HMAC-SHA256 hash with its round count and
// salt, "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>".

// The rounds of a new hash: a guess costs a fraction of a second.
inline constexpr int kBenchPasswordIterations = 600000;

// The stored form of `password` with this salt and round count.
QString BenchPasswordHash(const QString& password, const QByteArray& salt,
                          int iterations = kBenchPasswordIterations);
// Whether `password` is the one `stored` was made of; false for a stored
// value that is no such hash.
bool BenchPasswordMatches(const QString& stored, const QString& password);

// Whether the machine-wide settings of `keyName` hold a bench password.
bool BenchPasswordIsSet(const QString& keyName);
// Whether `password` is the bench's.
bool CheckBenchPassword(const QString& keyName, const QString& password);
// Keeps the hash of a new password (with a fresh salt) in the machine-wide
// settings; false, with the settings' file (or registry key) in `where`,
// when they cannot be written.
bool SetBenchPassword(const QString& keyName, const QString& password, QString* where,
                      int iterations = kBenchPasswordIterations);
