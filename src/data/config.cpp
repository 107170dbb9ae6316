/*
 * Keeps the program's settings in memory as a map of "group/name" keys and moves them to and from
 * an INI file. instance() loads the file at first use; the getters then read the map and supply
 * defaults, and set() changes only the map until save() writes it out. Passwords to be checked are
 * stored as hashes, while secrets that must be read back are encrypted with the key under
 * security/key.
 */
#include "config.h"

#include "secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

Config& Config::instance()
{
    static Config config;
    if (!config.loaded_) config.load();
    return config;
}

QString Config::filePath()
{
    // This folder depends on the application's name in Qt, so the name must be set before the
    // first call to instance().
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config/kiru");
    return dir + QStringLiteral("/kiru.conf");
}

void Config::load()
{
    values_.clear();
    QSettings ini(filePath(), QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) values_.insert(key, ini.value(key));
    loaded_ = true;
    // A key is made when none is stored. It is written at once only if the file already exists;
    // otherwise it stays in memory until the first save(), so that loading alone never creates the
    // file.
    if (get(QStringLiteral("security/key")).toString().isEmpty()) {
        set(QStringLiteral("security/key"), QString::fromLatin1(secrets::newKey().toBase64()));
        if (QFileInfo::exists(filePath())) save();
    }
}

void Config::reset()
{
    loaded_ = false;
    load();
}

// Replaces the whole content with the map: a key added to the file by other means since load() is
// lost.
void Config::save() const
{
    const QString path = filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Create the file restricted before any secret goes into it.
    {
        QFile f(path);
        if (!f.exists() && f.open(QIODevice::WriteOnly)) f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.clear();
    for (auto it = values_.cbegin(); it != values_.cend(); ++it) ini.setValue(it.key(), it.value());
    ini.sync();
    // Set again because QSettings may put a new file in place of the restricted one when it
    // writes.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

bool Config::isSetUp() const
{
    return QFileInfo::exists(filePath()) && !get(QStringLiteral("signin/fallbackPasswordHash")).toString().isEmpty();
}

// The default stands in only for a missing key. A key stored with an empty value returns that
// empty value, which is why the path getters test for it themselves.
QVariant Config::get(const QString& key, const QVariant& def) const
{
    return values_.value(key, def);
}

void Config::set(const QString& key, const QVariant& value)
{
    values_.insert(key, value);
}

QString Config::dataRoot() const
{
    QString root = get(QStringLiteral("paths/dataRoot")).toString();
    if (root.isEmpty()) root = QDir::homePath() + QStringLiteral("/ZavKIRU");
    return QDir::cleanPath(root);
}

// With paths/dataRoot set to "/srv/kiru/" and no file named, cleanPath drops the last slash and
// the result is "/srv/kiru/TEMBARO.GDB".
QString Config::databaseFile() const
{
    QString file = get(QStringLiteral("database/file")).toString();
    if (file.isEmpty()) file = dataRoot() + QStringLiteral("/TEMBARO.GDB");
    return file;
}

QString Config::serverDatabasePath() const
{
    QString path = get(QStringLiteral("database/serverPath")).toString();
    return path.isEmpty() ? databaseFile() : path;
}

QString Config::databaseUser() const
{
    return get(QStringLiteral("database/user"), QStringLiteral("SYSDBA")).toString();
}

QString Config::databasePassword() const
{
    return decryptSecret(get(QStringLiteral("database/password")).toString());
}

QString Config::fallbackUser() const
{
    return get(QStringLiteral("signin/fallbackUser")).toString();
}

void Config::setFallbackAccount(const QString& user, const QString& password)
{
    set(QStringLiteral("signin/fallbackUser"), user);
    set(QStringLiteral("signin/fallbackPasswordHash"), secrets::hashPassword(password));
}

bool Config::checkFallback(const QString& user, const QString& password) const
{
    const QString hash = get(QStringLiteral("signin/fallbackPasswordHash")).toString();
    // An unset account never passes, and the user name must match exactly, including case.
    if (hash.isEmpty() || user != fallbackUser()) return false;
    return secrets::verifyPassword(hash, password);
}

bool Config::hasOperatorCode() const
{
    return !get(QStringLiteral("operator/codeHash")).toString().isEmpty();
}

void Config::setOperatorCode(const QString& code)
{
    set(QStringLiteral("operator/codeHash"), code.isEmpty() ? QString() : secrets::hashPassword(code));
}

bool Config::checkOperatorCode(const QString& code) const
{
    const QString hash = get(QStringLiteral("operator/codeHash")).toString();
    return !hash.isEmpty() && secrets::verifyPassword(hash, code);
}

uint32_t Config::terminalCommKey() const
{
    bool ok = false;
    const qulonglong key = get(QStringLiteral("terminals/commKey"), 0).toString().trimmed().toULongLong(&ok);
    // Text that is not a whole number, a negative one or one beyond 32 bits gives 0: 4294967295 is
    // taken, 4294967296 is not.
    return ok && key <= 0xFFFFFFFFull ? uint32_t(key) : 0;
}

bool Config::simulatedTerminals() const
{
    return get(QStringLiteral("terminals/simulated"), false).toBool();
}

// load() makes sure this is set. Stored secrets can be read only with the key that encrypted them,
// so replacing it means encrypting them anew.
QByteArray Config::secretKey() const
{
    return QByteArray::fromBase64(get(QStringLiteral("security/key")).toString().toLatin1());
}

QString Config::encryptSecret(const QString& plain) const
{
    return secrets::encrypt(secretKey(), plain);
}

QString Config::decryptSecret(const QString& stored) const
{
    return secrets::decrypt(secretKey(), stored);
}
