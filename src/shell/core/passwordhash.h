#pragma once

#include <QByteArray>
#include <QString>

// Passwords are kept as a salted, deliberately slow hash, so that reading the account table (a
// backup, an export, a shared server) does not give the passwords away. A password still kept in
// clear (a store brought in from elsewhere) is recognised and replaced by its hash at the first
// login that matches it.
namespace shell::passwords {

// PBKDF2 with HMAC-SHA-256 (RFC 8018), the derivation behind the stored form.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length);

// The stored form of a password, with a fresh random salt:
// "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in base64.
QString hash(const QString &password);

// Whether a stored value is a hash made by hash() rather than a password kept in clear.
bool isHash(const QString &stored);

// Whether a typed password is the one stored, in either form.
bool matches(const QString &stored, const QString &typed);

} // namespace shell::passwords
