#pragma once
// Registers the openers of the student-account screens (screenopeners.h): "Tfrmodeme" and
// "Tfrmborcislemi" and the vacancy lists "Tfrmbosoda", "Tfrmbosyatak", which the personnel
// card opens. Called once at start-up.
namespace accounts {
void registerScreens();
}
