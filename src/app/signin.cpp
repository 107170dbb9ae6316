/*
 * Runs the sign-in dialog and ends the program unless it is accepted with a company chosen.
 */
#include "app/signin.h"

#include "data/programend.h"
#include "app/tlogo.h"
#include "data/tdm.h"

void ShowSignIn(QWidget* mainWindow)
{
    TLogo logo(mainWindow);
    if (logo.exec() != QDialog::Accepted || dm->CompanyCode.isEmpty()) EndProgram(0);
}
