#pragma once

// The program's start: application object, configuration (first start included), data
// module, main window, message loop.
int runProgram(int argc, char** argv);

// What the program sets up on its application object before anything is shown: its names,
// Qt's own texts in Turkish and the Turkish locale for numbers, whatever the machine's language.
void setUpApplication();
