#pragma once
#include <QString>

// Where the program's files live. Stored values name Windows paths such as
// "C:\ZavKIRU\Tembaro3.GDB"; they stay as they are in the database and are mapped here to the
// data root (default ~/ZavKIRU), with existing files found whatever their letter case.
namespace paths {

QString dataRoot();
// "C:\ZavKIRU\FOTOGRAFLAR\12.jpg" -> "<data root>/FOTOGRAFLAR/12.jpg"; a path that does not
// start with C:\ZavKIRU is returned with its backslashes turned into slashes.
QString mapStoredPath(const QString& stored);
// The existing file or folder whose path matches p component by component, ignoring letter
// case; p itself when nothing matches.
QString findExisting(const QString& p);
// True when candidate (after cleaning, following no "..") lies inside folder.
bool isInside(const QString& folder, const QString& candidate);

QString photoFolder();     // <data root>/FOTOGRAFLAR
QString emailFolder();     // <data root>/EMAIL
QString journalFile();     // <data root>/Yedek/yedek.txt
QString idCardFolder();    // <data root>/Kimlik Kartları

} // namespace paths

namespace paths {
// The photo file of a person: <data root>/FOTOGRAFLAR/<enrol number without spaces>.jpg.
QString photoFile(const QString& enrolNo);
// The existing photo file of a person, found whatever the letter case of its name; empty
// when there is none (the caller then clears the picture).
QString findPhoto(const QString& enrolNo);
// Makes the photo folder when it is missing.
void ensurePhotoFolder();
// Makes the data root and the folders the program keeps there (photos, e-mail, the pass
// journal's folder, the ID-card layouts) when they are missing; false when one cannot be made.
bool makeDataFolders();
// The folder a file dialog opens in when the screen names none: the data root, or the
// user's home when the data root is not there; never the program's working folder.
QString dialogFolder();
} // namespace paths
