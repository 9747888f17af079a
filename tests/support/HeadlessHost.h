// The window every drawing test runs in: headless, at the 640 x 1366 design the screens are
// laid out for.
#pragma once

#include "engine/platform/Host.h"

inline bool openHeadless(eng::Host& host) {
    eng::HostOptions opts;
    opts.headless = true;
    opts.width = 640;
    opts.height = 1366;
    return host.open(opts);
}
