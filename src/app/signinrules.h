#pragma once
#include <QString>

// The sign-in check, apart from the window: a user row of PERSONEL found by its user name
// whose stored password hash matches, or the fallback account of the configuration.
struct SignInCheck {
    bool passed = false;
    QString login;        // PERSONEL.KULLANICI of the row, empty for the fallback account
    QString displayName;  // AD + " " + SOYAD, "Admin" when the row gives neither
};

SignInCheck checkSignIn(const QString& user, const QString& password);

// "Admin" when both are empty, otherwise the first name and surname joined by one blank.
QString displayNameFor(const QString& firstName, const QString& lastName);

// True when PERSONEL holds at least one user.
bool hasProgramUsers();

// The client role's database: the server's address, a colon and the server's database path.
QString clientDatabasePath(const QString& serverAddress);

// Opens the server's database for a client. When it does not answer, reopens the local
// file and returns false; the role stays "client" either way.
bool switchToServer(const QString& serverAddress);
