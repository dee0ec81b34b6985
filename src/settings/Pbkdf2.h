#pragma once

#include <QByteArray>

// PBKDF2 with HMAC-SHA256 (RFC 8018): `length` bytes of key from the
// password and the salt, over `iterations` rounds (at least one).
QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int iterations,
                            int length);

// Whether two byte strings are equal, in a time that does not tell how much
// of them agrees (a guess must not learn the hash byte by byte).
bool SameBytesInConstantTime(const QByteArray& a, const QByteArray& b);
