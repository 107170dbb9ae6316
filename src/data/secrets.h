#pragma once
#include <QByteArray>
#include <QString>

// Password hashes and stored secrets. Passwords, the fallback password and the operator
// access code are kept only as salted hashes; secrets that must be sent on (gateway and mail
// passwords) are kept encrypted with the key from the configuration file.
namespace secrets {

QString hashPassword(const QString& password);
bool verifyPassword(const QString& hash, const QString& password);
// True when the text looks like a hash made by hashPassword.
bool isPasswordHash(const QString& text);

QByteArray newKey();
// "enc:" + base64(nonce + ciphertext); an empty text stays empty.
QString encrypt(const QByteArray& key, const QString& plain);
// Decrypts what encrypt made; a text without the "enc:" mark is returned as it is (a value
// stored before encryption), and a text that does not decrypt gives an empty string.
QString decrypt(const QByteArray& key, const QString& stored);

} // namespace secrets
