#include "terminalfactory.h"

#include "simulatedterminals.h"

namespace {
TerminalFactory* installed = nullptr;
}

std::unique_ptr<ZkTerminal> TerminalFactory::makeZk(const TerminalRow&, const QString& instanceName)
{
    return std::make_unique<sim::SimulatedZk>(instanceName);
}

std::unique_ptr<SbTerminal> TerminalFactory::makeSb(const TerminalRow&, const QString& instanceName)
{
    return std::make_unique<sim::SimulatedSb>(instanceName);
}

TerminalFactory& TerminalFactory::current()
{
    static TerminalFactory simulated;
    return installed ? *installed : simulated;
}

void TerminalFactory::install(TerminalFactory* factory)
{
    installed = factory;
}
