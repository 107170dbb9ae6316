#pragma once
// Registers the openers of the student-account screens (screenopeners.h): "Tfrmodeme" and
// "Tfrmborcislemi", which the personnel card opens. Called once at start-up.
namespace accounts {
void registerScreens();
}
