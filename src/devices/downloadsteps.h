#pragma once
#include <QString>

#include <functional>

// Named points of a download, for the tests that end or stop a polling process at one of
// them: "read" (a terminal's log is read, nothing of it written yet), "journal" (a record's
// journal line is written, its movement not yet), "commit" (movements are about to be
// committed), "committed" (they are), "erase" (every record is committed, the terminal's log
// is about to be erased). Without a hook the points do nothing.
namespace downloadsteps {

void setHook(std::function<void(const QString& point)> hook);
void reached(const char* point);

} // namespace downloadsteps
