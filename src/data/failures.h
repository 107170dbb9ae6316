#pragma once
// What a failure that ends a command says to the person: the program's own texts as they are,
// a statement the database refused in the person's terms with the database's own text after
// it in parentheses.
#include <QString>

#include <exception>

// The Turkish sentence for a text of the database ("violation of PRIMARY or UNIQUE KEY
// constraint …", "lock conflict on no wait transaction …"), followed by that text on one line
// in parentheses.
QString databaseFailureText(const QString& databaseText);

// What the person reads for an exception that ended a command: databaseFailureText for a
// statement the database refused (DbStatementError), a Turkish text for memory running out,
// and the exception's own (Turkish) text otherwise.
QString failureText(const std::exception& e);
