#pragma once
#include "sbterminal.h"
#include "terminalrows.h"
#include "zkterminal.h"

#include <QString>

#include <memory>

// Gives each terminal row the reader implementation that talks to it. Today every row gets a
// simulated terminal; a network implementation can be returned from here later without
// touching the callers. instanceName names the reader control ("CZKEM3", "SBXPC1").
class TerminalFactory {
public:
    virtual ~TerminalFactory() = default;
    virtual std::unique_ptr<ZkTerminal> makeZk(const TerminalRow& row, const QString& instanceName);
    virtual std::unique_ptr<SbTerminal> makeSb(const TerminalRow& row, const QString& instanceName);

    // The factory in use (the simulated one unless another was installed).
    static TerminalFactory& current();
    // Installs a factory (not owned); nullptr restores the default.
    static void install(TerminalFactory* factory);
};
