#pragma once
#include <functional>

// Ends the program at once, committing what is pending first. Tests replace the ending with
// a handler of their own.
void EndProgram(int code = 0);
void setProgramEndHandler(std::function<void(int)> handler);
