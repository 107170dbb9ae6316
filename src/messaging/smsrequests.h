#pragma once
#include <QDate>
#include <QString>

// The two request bodies the SMS gateways take, and the text rules they need. Plain functions
// of values: no database, no network.

// Gateway kinds of an SMS account (SMSCONNECT.ORGIN).
namespace smskind {
inline const QString Cmfcell = QStringLiteral("Cmfcell");
inline const QString MobilDev = QStringLiteral("Mobil Dev");
inline const QString KaynakSms = QStringLiteral("Kaynak Sms");
} // namespace smskind

// One gateway account, the password in the clear (only in memory, never logged).
struct SmsAccount {
    int sira = 0;
    QString user;      // KULLANICI
    QString password;  // SIFRE, decrypted
    QString client;    // CLIENT: dealer code, or the sender title of the mainbody request
    QString kind;      // ORGIN
};

// Folds the Turkish letters Ş Ç Ö Ü Ğ İ ü ç ö ğ ı ş to S C O U G I u c o g i s; every other
// character stays.
QString TransliterateForSms(const QString& text);

// Drops the characters XML 1.0 cannot carry (control characters other than tab, line feed and
// carriage return, lone surrogates, U+FFFE and U+FFFF).
QString dropNonXmlCharacters(const QString& text);

// Character data for an element: non-XML characters dropped, & < > " ' as character references.
QString xmlText(const QString& text);

// A CDATA section holding text; an occurrence of "]]>" is split over two sections so that the
// text cannot end the section early. Non-XML characters are dropped.
QString cdataSection(const QString& text);

// The number of the mainbody request with the country code 90 in front: "5321234567" and
// "05321234567" become "905321234567"; a number that already starts with 90 stays as it is.
QString withCountryCode(const QString& number);

// The MainmsgBody request of the "Cmfcell" gateway: one message to one number, the text as it
// is (Turkish letters kept), the number as the caller gives it.
QString BuildMainmsgBody(const SmsAccount& account, const QString& text, const QString& number);

// The mainbody request of the "Kaynak Sms" gateway: the text transliterated inside a CDATA
// section, valid from today to tomorrow (dates in dateFormat, a QDate format such as
// "dd.MM.yyyy"), the number with the country code.
QString BuildMainbody(const SmsAccount& account, const QString& text, const QString& number, const QDate& today,
                      const QString& dateFormat);

// Short date format the gateways get when the configuration names none.
inline const QString kDefaultSmsDateFormat = QStringLiteral("dd.MM.yyyy");
