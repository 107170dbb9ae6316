#pragma once
#include <functional>

// Ends the program at once, committing what is pending first. Tests replace the ending with
// a handler of their own.
void EndProgram(int code = 0);
void setProgramEndHandler(std::function<void(int)> handler);
// Work that must stop before the program ends (threads talking to terminals): the steps run
// first, in the order they were added, before the commit. addProgramEndStep answers an id
// for removeProgramEndStep.
int addProgramEndStep(std::function<void()> step);
void removeProgramEndStep(int id);
// A terminating signal (SIGTERM, SIGINT, SIGHUP) ends the program as "Çıkış" does, through
// EndProgram(0): the signal handler only writes into a pipe, and the event loop, reading it,
// ends the program. Call once the application object exists.
void endProgramOnTerminationSignals();
// The embedded database engine puts signal handlers of its own in place when it is loaded (at the
// first attach), which close its connections at once, without the commit: the connection calls
// this after each attach to put ours back, once endProgramOnTerminationSignals was called.
void keepTerminationSignals();
// True when SIGTERM ends the program through EndProgram.
bool terminationSignalsEndTheProgram();
