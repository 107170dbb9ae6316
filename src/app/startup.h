#pragma once

// The program's start: application object, configuration (first start included), data
// module, main window, message loop.
int runProgram(int argc, char** argv);
