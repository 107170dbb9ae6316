/*
 * Picks the reader class behind each terminal interface and keeps the one process-wide factory
 * that callers reach through current().
 */
#include "terminalfactory.h"

#include "data/config.h"
#include "simulatedterminals.h"
#include "zknetterminal.h"

namespace {
// Not owned: whoever installs a factory keeps it alive until install(nullptr) or another install,
// since current() dereferences this pointer.
TerminalFactory* installed = nullptr;
}

std::unique_ptr<ZkTerminal> TerminalFactory::makeZk(const TerminalRow&, const QString& instanceName)
{
    if (Config::instance().simulatedTerminals()) return std::make_unique<sim::SimulatedZk>(instanceName);
    return std::make_unique<ZkNetTerminal>(instanceName);
}

std::unique_ptr<SbTerminal> TerminalFactory::makeSb(const TerminalRow&, const QString& instanceName)
{
    // The SMACKBIO protocol is not public: those terminals exist only simulated.
    return std::make_unique<sim::SimulatedSb>(instanceName);
}

TerminalFactory& TerminalFactory::current()
{
    static TerminalFactory standard;
    return installed ? *installed : standard;
}

void TerminalFactory::install(TerminalFactory* factory)
{
    installed = factory;
}
