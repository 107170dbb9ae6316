#pragma once
// Registers the openers of the timekeeping definition screens with the screen registry, so
// that other areas (the personnel card's "Dagit" and pattern commands) can open them by
// class name. Called once at start-up.
#include <functional>

class QWidget;

namespace timekeeping {

void registerScreens();

// The English caption switch, set by the area that holds the caption table; the timekeeping
// screens call it when they open and the settings row's language is "İngilizce" or
// "Ingilizce".
std::function<void(QWidget* screen)>& translateToEnglish();
// Applies the English captions to screen when the language setting asks for them.
void applyLanguage(QWidget* screen);

} // namespace timekeeping
