/*
 * Keeps one process-wide callback in a function-local static, built on first use, which setHook
 * replaces and reached calls.
 */
#include "downloadsteps.h"

namespace downloadsteps {

namespace {
std::function<void(const QString&)>& hook()
{
    static std::function<void(const QString&)> h;
    return h;
}
} // namespace

void setHook(std::function<void(const QString& point)> h)
{
    hook() = std::move(h);
}

void reached(const char* point)
{
    if (hook()) hook()(QString::fromLatin1(point));
}

} // namespace downloadsteps
