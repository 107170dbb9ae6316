#pragma once
// Registers the openers of the personnel screens (screenopeners.h): "Tfrmkart",
// "Tfrmkartarama" and "TForm_Main". Called once at start-up.
namespace personnel {
void registerScreens();
}
