// A SQLite file system over the real one that fails on purpose: the disk is full, the store is
// read-only, or the process is killed at its n-th write or sync. Installed as the default, so
// the engine's store goes through it without knowing.
#pragma once

namespace faultvfs {

struct Faults {
    // Writes, truncations and growing the shared-memory index fail as on a full disk.
    bool diskFull = false;
    // Files open read-only and new files cannot be made, as on a read-only mount.
    bool readOnly = false;
    // Every read fails, as on a failing disk: the file is there but cannot be read.
    bool readFails = false;
    // SIGKILL just before the n-th write or sync of any store file (1 is the first); 0 never.
    int killAtEvent = 0;
};

// Registers the file system as the default (once per process) and clears the faults.
void install();
Faults& faults();
// Writes and syncs since the last reset.
int events();
void resetEvents();

}  // namespace faultvfs
