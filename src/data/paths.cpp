/*
 * Every path is built from the data root that Config holds at the moment of the call; nothing is
 * kept here between calls. Stored Windows paths are rewritten onto that root, and lookups of
 * existing files then go through findExisting, which corrects letter case one path component at a
 * time. A photo lookup chains these parts: the enrol number becomes a file name, the name a path
 * in the photo folder, and the path is matched against the disk.
 */
#include "paths.h"

#include "config.h"

#include <QDir>
#include <QFileInfo>

namespace paths {

QString dataRoot()
{
    return Config::instance().dataRoot();
}

QString mapStoredPath(const QString& stored)
{
    QString p = stored;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString prefix = QStringLiteral("C:/ZavKIRU");
    if (p.startsWith(prefix, Qt::CaseInsensitive)) {
        QString rest = p.mid(prefix.size());
        // The rest must be empty or begin with a slash, so that a sibling such as
        // "C:/ZavKIRU2/a.jpg" is not taken for a path under the prefix; it falls through and keeps
        // its own folder.
        if (rest.isEmpty() || rest.startsWith(QLatin1Char('/'))) return QDir::cleanPath(dataRoot() + rest);
    }
    return p;
}

QString findExisting(const QString& p)
{
    if (QFileInfo::exists(p)) return p;
    const QString clean = QDir::cleanPath(p);
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    QString current = clean.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral(".");
    for (const QString& part : parts) {
        if (part.isEmpty()) continue;
        QDir dir(current);
        QString next = dir.filePath(part);
        if (!QFileInfo::exists(next)) {
            bool found = false;
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& e : entries) {
                // An exact match was already taken above, so this scan runs only for a component
                // spelt differently. When several entries differ only in letter case, the first in
                // the listing wins.
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    next = dir.filePath(e);
                    found = true;
                    break;
                }
            }
            if (!found) return p;
        }
        current = next;
    }
    return current;
}

bool isInside(const QString& folder, const QString& candidate)
{
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString c = QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    // The slash added to the folder keeps "/data/EMAIL2" from counting as inside "/data/EMAIL".
    // The folder itself counts as inside.
    return c == f || c.startsWith(f + QLatin1Char('/'));
}

QString photoFolder() { return dataRoot() + QStringLiteral("/FOTOGRAFLAR"); }
QString emailFolder() { return dataRoot() + QStringLiteral("/EMAIL"); }
QString journalFile() { return dataRoot() + QStringLiteral("/Yedek/yedek.txt"); }
QString idCardFolder() { return dataRoot() + QStringLiteral("/Kimlik Kartları"); }

} // namespace paths

namespace paths {

QString photoFile(const QString& enrolNo)
{
    QString name = enrolNo;
    name.remove(QLatin1Char(' '));
    return photoFolder() + QLatin1Char('/') + name + QStringLiteral(".jpg");
}

QString findPhoto(const QString& enrolNo)
{
    QString name = enrolNo;
    name.remove(QLatin1Char(' '));
    // An enrol number that would leave the photo folder names no photo.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return {};
    const QString found = findExisting(photoFile(name));
    // findExisting hands back the path it was given when nothing matches, so only this test tells
    // a found photo from a missing one; it also turns down a folder of that name.
    return QFileInfo(found).isFile() ? found : QString();
}

void ensurePhotoFolder()
{
    QDir().mkpath(photoFolder());
}

bool makeDataFolders()
{
    bool ok = true;
    for (const QString& folder : {dataRoot(), photoFolder(), emailFolder(), QFileInfo(journalFile()).path(), idCardFolder()})
        ok = QDir().mkpath(folder) && ok;
    return ok;
}

QString dialogFolder()
{
    const QString root = dataRoot();
    return QFileInfo(root).isDir() ? root : QDir::homePath();
}

} // namespace paths
