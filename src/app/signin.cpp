#include "app/signin.h"

void ShowSignIn(QWidget*)
{
}
