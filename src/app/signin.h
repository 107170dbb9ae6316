#pragma once

class QWidget;

// Shows the sign-in window modally. Returns only after a user has signed in and chosen a
// company (dm->UserLogin, UserDisplayName, MachineRole and CompanyCode are then set); in
// every other case the program ends inside it.
void ShowSignIn(QWidget* mainWindow);
