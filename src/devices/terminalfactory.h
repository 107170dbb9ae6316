#pragma once
#include "sbterminal.h"
#include "terminalrows.h"
#include "zkterminal.h"

#include <QString>

#include <memory>

// Gives each terminal row the reader implementation that talks to it: ZK rows get the network
// reader, unless kiru.conf says [terminals] simulated=true (tests, demos), when every row gets
// an in-process simulated terminal; SMACKBIO rows are always simulated. instanceName names the
// reader control ("CZKEM3", "SBXPC1").
class TerminalFactory {
public:
    virtual ~TerminalFactory() = default;
    virtual std::unique_ptr<ZkTerminal> makeZk(const TerminalRow& row, const QString& instanceName);
    virtual std::unique_ptr<SbTerminal> makeSb(const TerminalRow& row, const QString& instanceName);

    // The factory in use (the standard one unless another was installed).
    static TerminalFactory& current();
    // Installs a factory (not owned); nullptr restores the default.
    static void install(TerminalFactory* factory);
};
