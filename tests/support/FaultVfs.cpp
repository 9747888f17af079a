/*
 * Puts a thin layer between SQLite and the platform's own file system, which does the real work
 * unless a fault is set. install() makes the layer SQLite's default, after which files are opened
 * through xOpen and handed the method table kMethods. The methods that can fail read g_faults on
 * each call, so a fault can be switched on or off while a store is open. Writes and syncs also
 * pass through countEvent(), whose running total decides when the process is killed.
 */
#include "support/FaultVfs.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace faultvfs {
namespace {

Faults g_faults;
int g_events = 0;
// Null until the first install(), which also uses it to tell whether the layer is already
// registered.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

// Our header, then the real file's own state in the same allocation.
struct File {
    // Must stay the first member: SQLite holds a pointer to it, and real() casts that pointer back
    // to File.
    sqlite3_file base;
    // Points just past this struct, into the extra room that szOsFile asks SQLite to allocate.
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

// Called before the event is carried out, so with killAtEvent = 3 two events go through and the
// third never reaches the disk. The match is exact: a number the count has already passed does not
// fire until resetEvents().
void countEvent() {
    ++g_events;
    if (g_faults.killAtEvent > 0 && g_events == g_faults.killAtEvent) ::kill(::getpid(), SIGKILL);
}

int xClose(sqlite3_file* f) {
    sqlite3_file* r = real(f);
    // The real file has no methods when its open failed, and then there is nothing to close.
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    if (g_faults.readFails) return SQLITE_IOERR_READ;
    return real(f)->pMethods->xRead(real(f), buf, n, off);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    // Counted before the faults are looked at, so a write refused by a full disk still moves the
    // count on.
    countEvent();
    if (g_faults.diskFull) return SQLITE_FULL;
    if (g_faults.readOnly) return SQLITE_READONLY;
    return real(f)->pMethods->xWrite(real(f), buf, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    // Truncations can fail but are not events, so they never shift the kill point.
    if (g_faults.diskFull || g_faults.readOnly) return SQLITE_IOERR_TRUNCATE;
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    countEvent();
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int xLock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int xUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // A full disk cannot give the index its first pages.
    if (g_faults.diskFull && extend) return SQLITE_IOERR_SHMSIZE;
    // Only growing the index is refused; with extend at 0 the call goes on to the real file even
    // under a fault.
    if (g_faults.readOnly && extend) return SQLITE_READONLY_CANTINIT;
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
    // No memory-mapped reads: every read goes through xRead.
    (void)f;
    (void)off;
    (void)n;
    *out = nullptr;
    // Success with a null pointer makes SQLite fall back to xRead, which keeps readFails in force
    // for every page.
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Version 3 is the one that includes xFetch and xUnfetch; the entries have to follow the order of
// SQLite's struct.
const sqlite3_io_methods kMethods = {3,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     xFetch,
                                     xUnfetch};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose after a failed open if pMethods is set, so both headers start out null.
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->real->pMethods = nullptr;
    if (g_faults.readOnly && (flags & SQLITE_OPEN_READWRITE)) {
        // As the real one does when the system refuses writing: open read-only and say so.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    // The real system gets its own g_real, not our vfs, since its functions may rely on their own
    // vfs data.
    int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    // Follows the real file's state: our methods are attached only when there are real ones to
    // forward to.
    if (file->real->pMethods) file->base.pMethods = &kMethods;
    return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    // A full disk does not stop deletion; only the read-only fault does.
    if (g_faults.readOnly) return SQLITE_IOERR_DELETE;
    return g_real->xDelete(g_real, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g_real->xFullPathname(g_real, name, n, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) {
    return g_real->xDlOpen(g_real, name);
}
void xDlError(sqlite3_vfs*, int n, char* out) {
    g_real->xDlError(g_real, n, out);
}
void (*xDlSym(sqlite3_vfs*, void* h, const char* sym))(void) {
    return g_real->xDlSym(g_real, h, sym);
}
void xDlClose(sqlite3_vfs*, void* h) {
    g_real->xDlClose(g_real, h);
}
int xRandomness(sqlite3_vfs*, int n, char* out) {
    return g_real->xRandomness(g_real, n, out);
}
int xSleep(sqlite3_vfs*, int us) {
    return g_real->xSleep(g_real, us);
}
int xCurrentTime(sqlite3_vfs*, double* out) {
    return g_real->xCurrentTime(g_real, out);
}
int xGetLastError(sqlite3_vfs*, int n, char* out) {
    return g_real->xGetLastError ? g_real->xGetLastError(g_real, n, out) : 0;
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return g_real->xCurrentTimeInt64(g_real, out);
}

}  // namespace

void install() {
    // Done on every call, so each test can start without faults; the event count is left as it
    // was.
    g_faults = Faults{};
    // A second pass would find this layer as the default and make it forward to itself without
    // end.
    if (g_real) return;
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_vfs, 0, sizeof g_vfs);
    g_vfs.iVersion = 2;
    // One allocation holds our header and the real file's state, which is what lets xOpen place
    // the real file at file + 1.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "gd-faults";
    g_vfs.xOpen = xOpen;
    g_vfs.xDelete = xDelete;
    g_vfs.xAccess = xAccess;
    g_vfs.xFullPathname = xFullPathname;
    g_vfs.xDlOpen = xDlOpen;
    g_vfs.xDlError = xDlError;
    g_vfs.xDlSym = xDlSym;
    g_vfs.xDlClose = xDlClose;
    g_vfs.xRandomness = xRandomness;
    g_vfs.xSleep = xSleep;
    g_vfs.xCurrentTime = xCurrentTime;
    g_vfs.xGetLastError = xGetLastError;
    g_vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    // The 1 makes it the default. SQLite keeps the pointer, so g_vfs has to live as long as the
    // process.
    sqlite3_vfs_register(&g_vfs, 1);
}

Faults& faults() {
    return g_faults;
}

int events() {
    return g_events;
}

void resetEvents() {
    g_events = 0;
}

}  // namespace faultvfs
