#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>

// The configuration file kiru.conf (INI) in the user's configuration folder. It holds what
// cannot live in the database: where the data and the database are, the database account,
// the fallback sign-in account and the operator access code (both as hashes), the key that
// encrypts stored secrets, and the addresses of the SMS gateways and the mail server.
// The file is written with mode 0600 and never holds a built-in password.
class Config {
public:
    static Config& instance();

    // Full path of kiru.conf.
    static QString filePath();
    // True once the file exists and holds a fallback account (the first start is over).
    bool isSetUp() const;

    // Reads the file (missing keys get their defaults) and makes sure an encryption key exists.
    void load();
    // Writes the file and restricts it to the owner.
    void save() const;

    // Generic access for settings of later areas; keys are "group/name".
    QVariant get(const QString& key, const QVariant& def = {}) const;
    void set(const QString& key, const QVariant& value);

    // The data root (default ~/ZavKIRU).
    QString dataRoot() const;
    // The local database file (default <data root>/TEMBARO.GDB).
    QString databaseFile() const;
    // The database path on the server, used by a client as address + ":" + this path.
    QString serverDatabasePath() const;
    QString databaseUser() const;
    QString databasePassword() const;

    QString fallbackUser() const;
    // Stores only the hash of the fallback password.
    void setFallbackAccount(const QString& user, const QString& password);
    bool checkFallback(const QString& user, const QString& password) const;

    bool hasOperatorCode() const;
    void setOperatorCode(const QString& code);
    // An unset code never passes.
    bool checkOperatorCode(const QString& code) const;

    // The comm key of the ZK terminals ([terminals] commKey=, default 0: none).
    uint32_t terminalCommKey() const;
    // [terminals] simulated=true: every terminal row gets an in-process simulated terminal
    // (tests, demos and the look-at tools); otherwise ZK terminals are reached over the network.
    bool simulatedTerminals() const;

    QByteArray secretKey() const;
    QString encryptSecret(const QString& plain) const;
    QString decryptSecret(const QString& stored) const;

    // For tests: forget everything loaded and read the file again.
    void reset();

private:
    Config() = default;
    QVariantMap values_;
    bool loaded_ = false;
};
