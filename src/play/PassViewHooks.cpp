/*
 * Holds the one shared hook set, built on first use.
 */
#include "play/PassViewHooks.h"

PassViewHooks& PassViewHooks::get() {
    static PassViewHooks s_hooks;
    return s_hooks;
}
