// Shared set-up of the fuzz targets: quiet logs, a scratch data dir.
#pragma once

#include "engine/base/Log.h"

inline void quietFuzzLogs() {
    eng::setLogEcho(false);
    g_logLevel = 0;
}
