#pragma once
#include "devices/terminalfactory.h"
#include "devices/zknetterminal.h"

#include <memory>

// Gives every ZK row a network reader with the options a test sets: short time-outs by
// default, so that a terminal that does not answer is found out in a second or two.
class TestNetworkFactory : public TerminalFactory {
public:
    ZkNetOptions options;
    explicit TestNetworkFactory(int connectTimeoutMs = 1000, int replyTimeoutMs = 1000)
    {
        options.connectTimeoutMs = connectTimeoutMs;
        options.replyTimeoutMs = replyTimeoutMs;
    }
    std::unique_ptr<ZkTerminal> makeZk(const TerminalRow&, const QString& name) override
    {
        return std::make_unique<ZkNetTerminal>(name, options);
    }
};
