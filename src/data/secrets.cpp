/*
 * Passwords are hashed one way with libsodium's crypto_pwhash, while secrets that must be read
 * again are sealed with crypto_secretbox under a key the caller supplies. Each function that calls
 * libsodium passes through ensureSodium first. Both kinds of stored text are told apart from plain
 * text by their prefix.
 */
#include "secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace {
void ensureSodium()
{
    // The static runs sodium_init once, even with several threads calling. If it throws, the
    // static stays uninitialised and the next call tries again.
    static const bool ready = [] {
        if (sodium_init() < 0) throw std::runtime_error("Şifreleme kitaplığı (libsodium) başlatılamadı.");
        return true;
    }();
    (void)ready;
}
const QString kEncPrefix = QStringLiteral("enc:");
} // namespace

namespace secrets {

QString hashPassword(const QString& password)
{
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), pw.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Parola saklanamadı: bellek yetmedi.");
    // The text already carries the salt and the cost settings, so verifyPassword needs nothing
    // else, and hashing one password twice gives two different texts.
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& hash, const QString& password)
{
    ensureSodium();
    if (!isPasswordHash(hash)) return false;
    const QByteArray h = hash.toLatin1();
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), pw.size()) == 0;
}

bool isPasswordHash(const QString& text)
{
    return text.startsWith(QLatin1String("$argon2"));
}

QByteArray newKey()
{
    ensureSodium();
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    return key;
}

QString encrypt(const QByteArray& key, const QString& plain)
{
    ensureSodium();
    // An empty text returns before the key is looked at, so clearing a secret works without a key.
    if (plain.isEmpty()) return {};
    if (key.size() != crypto_secretbox_KEYBYTES) throw std::runtime_error("Parola şifrelenemedi: kiru.conf dosyasında şifreleme anahtarı yok.");
    const QByteArray msg = plain.toUtf8();
    // The layout is nonce (24 bytes), authentication tag (16), then the ciphertext, as long as the
    // message. "abc" makes 43 bytes, which is 60 base64 characters after the prefix. decrypt
    // relies on this order.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + msg.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    // Each call needs a fresh nonce; using one twice with the same key would break the encryption.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(msg.constData()),
                          msg.size(), nonce, reinterpret_cast<const unsigned char*>(key.constData()));
    return kEncPrefix + QString::fromLatin1(out.toBase64());
}

QString decrypt(const QByteArray& key, const QString& stored)
{
    ensureSodium();
    if (!stored.startsWith(kEncPrefix)) return stored;
    if (key.size() != crypto_secretbox_KEYBYTES) return {};
    const QByteArray raw = QByteArray::fromBase64(stored.mid(kEncPrefix.size()).toLatin1());
    // Fewer than 40 bytes cannot hold the nonce and the tag, and would make the size computed
    // below negative.
    if (raw.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return {};
    QByteArray plain(raw.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(raw.constData());
    // The tag is checked before anything is decrypted, so a wrong key or a changed text ends in
    // the empty string, never in garbled text.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   raw.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData())) != 0)
        return {};
    return QString::fromUtf8(plain);
}

} // namespace secrets
