#include "data/programend.h"

#include "data/tdm.h"

#include <cstdlib>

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

void EndProgram(int code)
{
    if (handler()) {
        handler()(code);
        return;
    }
    if (dm) {
        try {
            dm->close();
        } catch (...) {
        }
    }
    std::exit(code);
}
