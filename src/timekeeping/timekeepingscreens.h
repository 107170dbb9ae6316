#pragma once
// Registers the openers of the timekeeping definition screens with the screen registry, so
// that other areas (the personnel card's "Dagit" and pattern commands) can open them by
// class name. Called once at start-up.
namespace timekeeping {
void registerScreens();
}
