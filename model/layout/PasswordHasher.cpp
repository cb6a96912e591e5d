/*
 * Hashes and checks passwords with libsodium's argon2id. One process-wide cost, without a lock,
 * feeds new hashes; each operation that needs libsodium first makes sure it is initialised and
 * fails quietly if it is not.
 */
#include "model/layout/PasswordHasher.h"

#include <QByteArray>

#include <sodium.h>

namespace tesmir {

namespace {

PasswordHasher::Cost& currentCost()
{
    static PasswordHasher::Cost cost{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
    return cost;
}

bool sodiumReady()
{
    // sodium_init answers 0 the first time, 1 when already done and -1 on failure; the static
    // keeps the first answer for the whole run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The UTF-8 bytes of a clear text, wiped when they go.
class ClearBytes {
public:
    explicit ClearBytes(const QString& clear) : _bytes(clear.toUtf8()) {}
    // sodium_memzero is used because a plain memset before the buffer is freed could be optimised
    // away.
    ~ClearBytes() { sodium_memzero(_bytes.data(), static_cast<std::size_t>(_bytes.size())); }
    ClearBytes(const ClearBytes&) = delete;
    ClearBytes& operator=(const ClearBytes&) = delete;
    const char* data() const { return _bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(_bytes.size()); }

private:
    QByteArray _bytes;
};

} // namespace

PasswordHasher::Cost PasswordHasher::cost() { return currentCost(); }

void PasswordHasher::setCost(const Cost& cost) { currentCost() = cost; }

PasswordHasher::Cost PasswordHasher::minimumCost() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

QString PasswordHasher::hash(const QString& clear)
{
    if (!sodiumReady())
        return {};
    const ClearBytes bytes(clear);
    char stored[crypto_pwhash_STRBYTES];
    const Cost cost = currentCost();
    if (crypto_pwhash_str_alg(stored, bytes.data(), bytes.size(), cost.opsLimit, cost.memLimit, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return {};
    return QString::fromLatin1(stored);
}

bool PasswordHasher::verify(const QString& stored, const QString& clear)
{
    // The form is checked first, so the Latin-1 conversion below loses no character.
    if (stored.isEmpty() || !isStoredForm(stored) || !sodiumReady())
        return false;
    const QByteArray text = stored.toLatin1();
    const ClearBytes bytes(clear);
    // The salt and cost are read from the stored text, so hashes made under another cost still
    // verify.
    return crypto_pwhash_str_verify(text.constData(), bytes.data(), bytes.size()) == 0;
}

bool PasswordHasher::isStoredForm(const QString& text)
{
    static const QString prefix = QStringLiteral("$argon2id$");
    // The length must leave room for the terminating zero: with a 128-byte buffer, at most 127
    // characters pass.
    if (!text.startsWith(prefix) || text.size() >= int(crypto_pwhash_STRBYTES) || !sodiumReady())
        return false;
    for (const QChar c : text) {
        // Only printable ASCII without the space passes; an embedded zero would otherwise end the
        // C string early.
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    }
    // -1 marks a text that is no hash of this kind; 0 and 1 tell the cost, which does not matter here.
    const QByteArray bytes = text.toLatin1();
    const Cost cost = currentCost();
    return crypto_pwhash_str_needs_rehash(bytes.constData(), cost.opsLimit, cost.memLimit) != -1;
}

} // namespace tesmir
