/*
 * Holds one unowned hook pointer and falls back to a shared do-nothing hook.
 */
#include "passsmshook.h"

namespace {
PassSmsHook* installed = nullptr;
}

PassSmsHook& passSmsHook()
{
    static PassSmsHook nothing;
    return installed ? *installed : nothing;
}

void setPassSmsHook(PassSmsHook* hook)
{
    installed = hook;
}
