/*
 * Ending the program runs the registered steps, closes the data module, which commits, and then
 * exits. Termination signals reach the same path through a pipe: the signal handler writes a byte,
 * a notifier in the event loop reads it and calls EndProgram. The pipe must exist before the
 * signal handlers are installed, so keepTerminationSignals does nothing until
 * endProgramOnTerminationSignals has made it.
 */
#include "data/programend.h"

#include "data/tdm.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace {
std::function<void(int)>& handler()
{
    static std::function<void(int)> h;
    return h;
}
} // namespace

void setProgramEndHandler(std::function<void(int)> h)
{
    handler() = std::move(h);
}

namespace {
std::map<int, std::function<void()>>& endSteps()
{
    static std::map<int, std::function<void()>> steps;
    return steps;
}
} // namespace

int addProgramEndStep(std::function<void()> step)
{
    static int next = 0;
    // Ids start at 1 and only rise, and the map is walked by key, so the steps run in the order
    // they were added.
    endSteps()[++next] = std::move(step);
    return next;
}

void removeProgramEndStep(int id)
{
    endSteps().erase(id);
}

namespace {
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    // Only write is called here because it is async-signal-safe; allocating, locking or touching
    // Qt could deadlock. If the non-blocking pipe is full, the lost byte does not matter: those
    // already in it wake the event loop.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}
} // namespace

void endProgramOnTerminationSignals()
{
    if (!QCoreApplication::instance()) return;
    // The pipe and its notifier are made once; a later call only installs the signal handlers
    // again.
    if (signalPipe[0] < 0) {
        if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, [] {
            char bytes[16];
            // The pipe is emptied first, so that several signals lead to one ending; the read end
            // is non-blocking, so the loop stops when nothing is left.
            while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
            }
            EndProgram(0);
        });
    }
    keepTerminationSignals();
}

void keepTerminationSignals()
{
    if (signalPipe[0] < 0) return;
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
}

bool terminationSignalsEndTheProgram()
{
    struct sigaction current = {};
    return sigaction(SIGTERM, nullptr, &current) == 0 && current.sa_handler == onTerminationSignal;
}

void EndProgram(int code)
{
    if (handler()) {
        handler()(code);
        return;
    }
    // The steps are walked on a copy, so a step may call removeProgramEndStep without disturbing
    // the loop. An exception from one step does not keep the others or the commit from running.
    const auto steps = endSteps();
    for (const auto& [id, step] : steps) {
        try {
            step();
        } catch (...) {
        }
    }
    if (dm) {
        try {
            dm->close();
        } catch (...) {
        }
    }
    std::exit(code);
}
