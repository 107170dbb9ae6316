/*
 * Exercises the configuration singleton and secret encryption inside a temporary environment. The
 * first test saves credentials, reads the file back as raw bytes and then checks the same
 * credentials after a reset. The others cover an operator code that was never set, the round trip
 * of an encrypted secret, and encryption attempted without a key.
 */
#include "data/config.h"
#include "data/secrets.h"
#include "testdatabase.h"

#include <QFile>
#include <QFileInfo>

using testing_support::TempEnvironment;

class ConfigTest : public TempEnvironment {};

TEST_F(ConfigTest, FileIsPrivateAndHoldsOnlyHashes)
{
    Config& c = Config::instance();
    c.setFallbackAccount(QStringLiteral("yonetici"), QStringLiteral("gizli-parola"));
    c.setOperatorCode(QStringLiteral("4321"));
    c.save();
    // The bytes are read from disk, so the checks see what save() wrote and not what the object
    // holds in memory.
    QFile f(Config::filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_FALSE(text.contains("gizli-parola"));
    EXPECT_FALSE(text.contains("4321"));
    // Masking leaves just the three forbidden bits: mode 0600 gives 0, while 0640 keeps ReadGroup
    // and fails.
    EXPECT_EQ(QFileInfo(Config::filePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);

    c.reset();
    EXPECT_TRUE(c.isSetUp());
    EXPECT_TRUE(c.checkFallback(QStringLiteral("yonetici"), QStringLiteral("gizli-parola")));
    EXPECT_FALSE(c.checkFallback(QStringLiteral("yonetici"), QStringLiteral("yanlis")));
    EXPECT_FALSE(c.checkFallback(QStringLiteral("baska"), QStringLiteral("gizli-parola")));
    EXPECT_TRUE(c.checkOperatorCode(QStringLiteral("4321")));
    EXPECT_FALSE(c.checkOperatorCode(QStringLiteral("1234")));
}

TEST_F(ConfigTest, UnsetOperatorCodeNeverPasses)
{
    EXPECT_FALSE(Config::instance().hasOperatorCode());
    EXPECT_FALSE(Config::instance().checkOperatorCode(QString()));
    EXPECT_FALSE(Config::instance().checkOperatorCode(QStringLiteral("anything")));
}

TEST_F(ConfigTest, SecretsRoundTripAndNeverAppearInClear)
{
    Config& c = Config::instance();
    const QString stored = c.encryptSecret(QStringLiteral("smtp-şifre"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("enc:")));
    EXPECT_FALSE(stored.contains(QStringLiteral("smtp")));
    EXPECT_EQ(c.decryptSecret(stored), QStringLiteral("smtp-şifre"));
    // A value stored before encryption is read as it stands; a damaged one gives nothing.
    EXPECT_EQ(c.decryptSecret(QStringLiteral("eski")), QStringLiteral("eski"));
    // The prefix decides: with "enc:" a value that will not decrypt gives an empty string, not its
    // own text.
    EXPECT_EQ(c.decryptSecret(QStringLiteral("enc:AAAA")), QString());
}

TEST(Secrets, ASecretWithoutAKeyIsRefusedInTurkish)
{
    try {
        secrets::encrypt(QByteArray(), QStringLiteral("gizli"));
        FAIL() << "a secret needs the configuration's key";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Parola şifrelenemedi: kiru.conf dosyasında şifreleme anahtarı yok."));
    }
}
