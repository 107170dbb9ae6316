#include "settings/tfrmkoopcopy.h"
#include "data/failures.h"

#include "data/config.h"
#include "data/database.h"
#include "data/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <ibase.h>

#include <cstring>

namespace companycopy {

namespace {

bool isLocal(const QString& path)
{
    // "host:/path" names a server; "/path" and "C:\path" are files of this machine.
    const int colon = path.indexOf(QLatin1Char(':'));
    return colon < 0 || path.startsWith(QLatin1Char('/')) || colon == 1;
}

QString statusText(const ISC_STATUS* status)
{
    QString text;
    char buffer[512];
    const ISC_STATUS* p = status;
    while (fb_interpret(buffer, sizeof buffer, &p)) {
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += QString::fromLocal8Bit(buffer);
    }
    return text;
}

// A service parameter block.
class Block {
public:
    void byte(char b) { data_.append(b); }
    void text(char tag, const QByteArray& value)
    {
        data_.append(tag);
        const quint16 n = quint16(value.size());
        data_.append(char(n & 0xFF));
        data_.append(char(n >> 8));
        data_.append(value);
    }
    void shortText(char tag, const QByteArray& value)
    {
        data_.append(tag);
        data_.append(char(value.size()));
        data_.append(value);
    }
    void number(char tag, quint32 v)
    {
        data_.append(tag);
        for (int i = 0; i < 4; ++i) data_.append(char((v >> (8 * i)) & 0xFF));
    }
    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
};

// Runs one backup or restore through the service manager and waits for its end. With a
// sink, the service's output is the backup itself ("stdout" as the backup file), passed to
// the sink piece by piece; otherwise its progress lines are read and dropped. Returns the
// error text, empty on success.
QString runService(const QString& serviceHost, const Block& request, QIODevice* sink = nullptr)
{
    Config& config = Config::instance();
    Block spb;
    spb.byte(isc_spb_version);
    spb.byte(isc_spb_current_version);
    spb.shortText(isc_spb_user_name, config.databaseUser().toUtf8());
    if (!config.databasePassword().isEmpty()) spb.shortText(isc_spb_password, config.databasePassword().toUtf8());
    const QByteArray service = (serviceHost.isEmpty() ? QString() : serviceHost + QLatin1Char(':')).toUtf8() + "service_mgr";

    ISC_STATUS_ARRAY status{};
    isc_svc_handle handle = 0;
    if (isc_service_attach(status, 0, service.constData(), &handle, short(spb.data().size()), spb.data().constData()))
        return statusText(status);
    QString error;
    if (isc_service_start(status, &handle, nullptr, short(request.data().size()), request.data().constData())) {
        error = statusText(status);
    } else if (sink) {
        // The backup comes as a stream of pieces; it has ended when a piece is empty and the
        // service says neither that more is coming nor that it is still working.
        const char items[] = {isc_info_svc_to_eof};
        char out[32000];
        for (bool more = true; more && error.isEmpty();) {
            if (isc_service_query(status, &handle, nullptr, 0, nullptr, sizeof items, items, sizeof out, out)) {
                error = statusText(status);
                break;
            }
            more = false;
            const char* p = out;
            const char* const end = out + sizeof out;
            while (p < end && *p != isc_info_end && error.isEmpty()) {
                switch (*p++) {
                case isc_info_svc_to_eof: {
                    const int len = int(quint8(p[0])) | (int(quint8(p[1])) << 8);
                    p += 2;
                    if (len > 0 && sink->write(p, len) != len) error = QStringLiteral("Yedek dosyası yazılamadı (%1)").arg(sink->errorString());
                    p += len;
                    if (len > 0) more = true;
                    break;
                }
                case isc_info_truncated:
                case isc_info_svc_timeout:
                case isc_info_data_not_ready:
                    more = true;
                    break;
                default:
                    error = QStringLiteral("Yedekleme hizmetinden beklenmeyen bir yanıt geldi.");
                }
            }
        }
    } else {
        // The service writes its progress line by line; it has ended when a query returns
        // no more lines.
        const char items[] = {isc_info_svc_line};
        char out[4096];
        for (;;) {
            if (isc_service_query(status, &handle, nullptr, 0, nullptr, sizeof items, items, sizeof out, out)) {
                error = statusText(status);
                break;
            }
            if (out[0] != isc_info_svc_line) break;
            const int len = int(quint8(out[1])) | (int(quint8(out[2])) << 8);
            if (len == 0) break;
        }
    }
    ISC_STATUS_ARRAY detachStatus{};
    isc_service_detach(detachStatus, &handle);
    return error;
}

QString emptyCardsAndMovements(const QString& target)
{
    const QString name = QStringLiteral("kiru_companycopy");
    QString error;
    {
        try {
            QSqlDatabase db = database::openConnection(name, target, Config::instance().databaseUser(),
                                                       Config::instance().databasePassword(), false);
            // The copy has the program's schema and the Turkish collation whatever the
            // source was made by.
            database::upgradeSchema(db, database::programSchema());
            // Its own transaction, apart from the program's shared one.
            db.transaction();
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("DELETE FROM KART")) || !q.exec(QStringLiteral("DELETE FROM ISLEM"))) {
                error = databaseFailureText(q.lastError().text());
                db.rollback();
            } else if (!db.commit()) {
                error = databaseFailureText(db.lastError().text());
            }
            q.finish();
            db.close();
        } catch (const std::exception& e) {
            error = failureText(e);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

} // namespace

QString storedNameFor(qint64 key)
{
    const QString base = QStringLiteral("C:\\ZavKIRU\\Tembaro%1").arg(key);
    QString stored = base + QStringLiteral(".GDB");
    for (int n = 2; QFileInfo::exists(paths::findExisting(paths::mapStoredPath(stored))); ++n)
        stored = base + QStringLiteral("_%1.GDB").arg(n);
    return stored;
}

QString copyDatabase(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target)) return QStringLiteral("Dosya zaten var: ") + target;
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) return QStringLiteral("Klasör oluşturulamadı: ") + QFileInfo(target).absolutePath();

    QString host, sourcePath = source;
    if (!isLocal(source)) {
        const int colon = source.indexOf(QLatin1Char(':'));
        host = source.left(colon);
        sourcePath = source.mid(colon + 1);
    }
    // The backup file lives only while the copy is made.
    QTemporaryDir work(QFileInfo(target).absolutePath() + QStringLiteral("/.kiru-copy-XXXXXX"));
    if (!work.isValid()) return QStringLiteral("Geçici klasör oluşturulamadı.");
    const QByteArray backupFile = QFile::encodeName(work.path() + QStringLiteral("/copy.fbk"));

    Block backup;
    backup.byte(isc_action_svc_backup);
    backup.text(isc_spb_dbname, sourcePath.toUtf8());
    // The services answer in the server's English: said after what could not be done.
    QString error;
    if (host.isEmpty()) {
        backup.text(isc_spb_bkp_file, backupFile);
        backup.byte(isc_spb_verbose);
        error = runService(host, backup);
    } else {
        // A server writes a backup file on its own disk, which this machine may not reach
        // (and the server's account may not write where the backup goes): the server sends
        // the backup here instead, and it is written to the work folder.
        backup.text(isc_spb_bkp_file, QByteArrayLiteral("stdout"));
        QFile stream(QFile::decodeName(backupFile));
        if (!stream.open(QIODevice::WriteOnly)) return QStringLiteral("Yedek dosyası yazılamadı (%1)").arg(stream.errorString());
        error = runService(host, backup, &stream);
        stream.close();
    }
    if (!error.isEmpty()) error = QStringLiteral("Veritabanının yedeği alınamadı (%1)").arg(error);
    if (error.isEmpty() && !QFileInfo(work.path() + QStringLiteral("/copy.fbk")).size())
        error = QStringLiteral("Yedek dosyası yazılamadı.");

    if (error.isEmpty()) {
        Block restore;
        restore.byte(isc_action_svc_restore);
        restore.text(isc_spb_bkp_file, backupFile);
        restore.text(isc_spb_dbname, QFile::encodeName(target));
        // Create only: an existing file is never written over.
        restore.number(isc_spb_options, isc_spb_res_create);
        restore.byte(isc_spb_verbose);
        error = runService(QString(), restore);
        if (!error.isEmpty()) error = QStringLiteral("Yedek, yeni veritabanına yüklenemedi (%1)").arg(error);
    }
    if (error.isEmpty()) QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    else if (QFileInfo::exists(target)) QFile::remove(target);
    return error;
}

QString makeCompanyDatabase(const QString& source, const QString& target)
{
    QString error = copyDatabase(source, target);
    if (!error.isEmpty()) return error;
    error = emptyCardsAndMovements(target);
    if (!error.isEmpty()) QFile::remove(target);
    return error;
}

} // namespace companycopy
