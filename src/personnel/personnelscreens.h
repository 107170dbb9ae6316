#pragma once
// Registers the openers of the personnel screens (screenopeners.h): "Tfrmkart",
// "Tfrmkartarama", "TForm_Main" and the personnel lists "Tfrmraporfihrist", and adds the
// terminal pages to the card. Called once at start-up.
namespace personnel {
void registerScreens();
}
