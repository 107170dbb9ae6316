#pragma once
#include <QColor>
#include <QString>

// The rules of the main window, as functions of values: row colours, the terminal status
// cell, the heading, the terminal mode after a paused screen, the timer guards and the
// photo of the current movement.
namespace mainrules {

// The window caption and the heading set after sign-in.
QString windowCaption();
QString headingTitle();
// The heading line: the title, " - ", the company title of the settings row and a blank.
QString headingText(const QString& companyTitle);

// A movement's row colour follows its key, not its position: odd keys light grey (EBEBEB),
// even keys white; the text is black on both.
QColor movementRowColour(qint64 key);
QColor movementTextColour();

// The terminal list's status cell: lime when the terminal is "Bağlandı", red otherwise
// (an empty status included).
bool isConnectedStatus(const QString& status);
QColor terminalStatusColour(const QString& status);

// The icon a movement shows in "İşlem Tipi" and "Durum".
enum class MovementIcon { None, Entry, Exit, Late };
MovementIcon typeIcon(const QString& islemTipi);
MovementIcon statusIcon(const QString& durum);

// The terminal mode derived from the terminal row the list stands on, after a screen that
// paused polling: 1 ZK fingerprint, 2 SMACKBIO, 4 ZK card; 0 (paused) when nothing matches.
int deriveDeviceKind(const QString& brand, const QString& readerKind);

// True when the language setting switches the captions to English.
bool isEnglish(const QString& language);

// The polling timer downloads only on the server with the connection mode "Online"; the
// mail timer only on the server.
bool pollingMayRun(const QString& machineRole, const QString& connectionMode);
bool mailMayRun(const QString& machineRole);

// What the photo panel does for the current movement.
enum class PhotoAction { Keep, CreateFolderAndKeep, Clear, Show };
struct PhotoDecision {
    PhotoAction action = PhotoAction::Keep;
    QString file;   // the file to show (Show only)
};
// personRow: the movement's PERSIRA as text (empty: keep the picture); folderExists: the
// photo folder is there; enrolNo: the person's PARMAKIZINO as text (empty when the person
// has none or no card matched); foundFile: the photo file found for that number, or empty.
PhotoDecision decidePhoto(const QString& personRow, bool folderExists, const QString& enrolNo,
                          const QString& foundFile);

} // namespace mainrules
