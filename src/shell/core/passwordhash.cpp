#include "shell/core/passwordhash.h"

#include <QRandomGenerator>
#include <QStringList>
#include <openssl/evp.h>
#include <optional>

namespace shell::passwords {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
// Some tens of milliseconds a login on an office computer: nothing to a user, a great deal to
// whoever tries passwords against a copied table.
constexpr int kIterations = 60000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

struct Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<Parsed> parse(const QString &stored) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return std::nullopt;
    bool ok = false;
    Parsed parsed{parts[1].toInt(&ok), QByteArray::fromBase64(parts[2].toLatin1()),
                  QByteArray::fromBase64(parts[3].toLatin1())};
    if (!ok || parsed.iterations < 1 || parsed.salt.isEmpty() || parsed.hash.isEmpty())
        return std::nullopt;
    return parsed;
}

// Compares without stopping at the first difference, so the time taken tells nothing.
bool sameBytes(const QByteArray &a, const QByteArray &b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

// OpenSSL's derivation: some four times faster than one built on QMessageAuthenticationCode, which
// allocates for every round, so a login costs less for the same number of rounds.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length) {
    QByteArray derived(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), length,
                          reinterpret_cast<unsigned char *>(derived.data())) != 1)
        qFatal("PBKDF2 could not be computed"); // only on memory exhaustion
    return derived;
}

QString hash(const QString &password) {
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray derived = pbkdf2Sha256(password.toUtf8(), salt, kIterations, kHashBytes);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derived.toBase64()));
}

bool isHash(const QString &stored) {
    return parse(stored).has_value();
}

bool matches(const QString &stored, const QString &typed) {
    const std::optional<Parsed> parsed = parse(stored);
    if (!parsed)
        return sameBytes(stored.toUtf8(), typed.toUtf8());
    return sameBytes(parsed->hash, pbkdf2Sha256(typed.toUtf8(), parsed->salt, parsed->iterations,
                                                int(parsed->hash.size())));
}

} // namespace shell::passwords
