#pragma once
// The program reads and writes numbers the Turkish way whatever the machine's language (a fresh
// server often runs with LANG=C.UTF-8, a desktop with en_US.UTF-8): the decimal comma and the
// dot between thousands in every spin box, validator and number Qt formats for it.

#include <QLocale>

// Makes Turkish (Turkey) Qt's default locale for this process, and puts the Turkish type-ahead
// of drop-downs and lists in place (typeahead.h). The program, its tools and its test programs
// call it at start, once the application object exists and before any screen is made.
void useTurkishLocale();

// The Turkish locale, for the places that format a number themselves.
const QLocale& turkishLocale();
