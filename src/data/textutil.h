#pragma once
#include <QByteArray>
#include <QString>

// Text helpers shared by every screen: Turkish letter folding, replace-all, Turkish upper
// case and the code page 1254 that the raw pass journal and the stored captions use.

// Replaces ğ, ı, ş, Ğ, Ü, İ, Ş by g, i, s, G, U, I, S; every other letter stays.
QString FoldTurkishLetters(const QString& s);

// Replaces every occurrence of find in s by replace, searching again from the start after
// each replacement (a replacement must not contain the searched text).
QString SubstituteAll(const QString& s, const QString& find, const QString& replace);

// Upper case by Turkish rules: i -> İ, ı -> I; everything else as QString::toUpper.
QString turkishUpper(const QString& s);
// Lower case by Turkish rules: I -> ı, İ -> i.
QString turkishLower(const QString& s);

// Whether text holds part, ignoring case the Turkish way: both are folded by turkishUpper, so
// "giriş" finds "GİRİŞ", "kapı" finds "KAPI-1" and "IŞIK" finds "ışık" (and "i" no "I").
// Every search and filter of the program that ignores case goes through it.
bool containsIgnoringCase(const QString& text, const QString& part);
// Whether text begins with part, and whether a and b are one text, ignoring case the same way
// (the type-ahead of drop-downs and lists matches with them: "i" reaches "İNSAN KAYNAKLARI").
bool startsWithIgnoringCase(const QString& text, const QString& part);
bool equalsIgnoringCase(const QString& a, const QString& b);

// The Turkish alphabetical order, as the database's PXW_TURK collation sorts: letters by the
// alphabet A B C Ç D E F G Ğ H I İ J K L M N O Ö P R S Ş T U Ü V Y Z (accented letters with
// their base letter), case only where the texts are otherwise equal (lower case first), and
// anything else by its character code, before the letters. Negative, 0 or positive.
int compareTurkish(const QString& a, const QString& b);

// Code page 1254 (Turkish Windows). Characters outside it become '?'.
QByteArray toCp1254(const QString& s);
QString fromCp1254(const QByteArray& bytes);
