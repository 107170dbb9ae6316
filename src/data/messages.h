#pragma once
#include <QString>

#include <functional>
#include <optional>

class QTranslator;
class QWidget;

// Every message box and small prompt of the program goes through here, so that tests can
// answer them instead of a person (setHandler).
namespace msg {

enum class Kind { Info, Warning, Error, Question, DeleteQuestion, WarningQuestion, Congratulation };

// A handler gets the kind and the text and returns true for "Yes"/"OK".
using Handler = std::function<bool(Kind, const QString& text)>;
// A text handler answers prompts for a value; nullopt means the person cancelled.
using TextHandler = std::function<std::optional<QString>(const QString& label, bool masked)>;

// Installs test handlers; an empty function restores the real dialogs.
void setHandler(Handler h);
void setTextHandler(TextHandler h);

void info(QWidget* parent, const QString& text);
void warning(QWidget* parent, const QString& text);
void error(QWidget* parent, const QString& text);
// A Yes/No question; true for Yes.
bool question(QWidget* parent, const QString& text);
// "Bu Kayıt Silinecektir." / "Devam Etmek İsiyor musunuz ?" in one warning box; true for Yes.
bool confirmDelete(QWidget* parent);
// A Yes/No question in a warning box, for a command that removes or rebuilds rows; true for Yes.
bool warningQuestion(QWidget* parent, const QString& text);
// A box titled "Tebrikler" with one "Tamam" button: the confirmation after a right operator code.
void congratulate(QWidget* parent, const QString& text);
// Asks for a line of text (masked for codes and passwords).
std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label, bool masked);

// Loads Qt's own Turkish texts (the standard buttons, the file, print and colour dialogs) from
// Qt's translations folder; nullptr when they are not installed (qt6-translations-l10n).
QTranslator* installQtTurkish();

// Asks the operator access code masked and checks it against the configuration; an unset
// code or a cancelled prompt never passes.
bool askOperatorCode(QWidget* parent);

// The operator access code is optional at the first start, and no code set is no wrong code:
// a command it guards first calls this. With a code set it returns true and says nothing;
// without one it says that no code is set, what was therefore not done (notDone, e.g.
// "Aktarım Modülü açılamaz") and where the code is set, and returns false.
bool operatorCodeIsSet(QWidget* parent, const QString& notDone);

} // namespace msg
