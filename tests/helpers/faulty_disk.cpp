/*
 * Puts a layer between SQLite and its real file system that forwards calls and, depending on the
 * fault switched on, refuses some of them. The constructor registers the layer as the default, so
 * SQLite's opens arrive in Open, which opens the real file and attaches a method table leading
 * back here. Reads and writes then consult the current fault before going on to the real file. The
 * callbacks and the FaultyDisk object share one static state, so only one disk may live at a time.
 */
#include "helpers/faulty_disk.h"

#include <sqlite3.h>

#include <cstring>

namespace TestSupport {
namespace {

// Shared by all callbacks, which are plain C functions. The vfs structure sits here because SQLite
// keeps the pointer it is given at registration and does not copy the structure.
struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    FaultyDisk::Fault fault = FaultyDisk::Fault::None;
    int openFiles = 0;
};

State& TheState() {
    static State s;
    return s;
}

// Our file wraps the real one, which lives right behind it in the same allocation.
struct File {
    // Must stay the first member: SQLite passes a sqlite3_file pointer, and the cast back to File
    // depends on both having the same address.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// Balances the increment in Open. SQLite calls this only for files whose method table was set,
// which Open does just when it succeeds.
int Close(sqlite3_file* f) {
    const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    --TheState().openFiles;
    return rc;
}
// The fault is checked on each call, so switching it on also affects files that are already open.
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    if (TheState().fault == FaultyDisk::Fault::Unreadable) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), buf, n, at);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    // Files opened before the disk went read-only are refused their writes too.
    if (TheState().fault == FaultyDisk::Fault::Full) return SQLITE_FULL;
    if (TheState().fault == FaultyDisk::Fault::ReadOnly) return SQLITE_READONLY;
    return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// The shared-memory calls serve write-ahead logging. They pass straight through, so a store can
// use that mode on this disk.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), at, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }

// Filled by position, so the order has to follow sqlite3_io_methods. The leading 3 is the
// interface version and tells SQLite that the shared-memory calls and Fetch and Unfetch exist; the
// real file must offer them as well, since they are forwarded.
const sqlite3_io_methods kMethods = {3,        Close,     Read,         Write,       Truncate,    Sync,
                                     FileSize, Lock,      Unlock,       CheckReservedLock,        FileControl,
                                     SectorSize, DeviceCharacteristics, ShmMap,      ShmLock,     ShmBarrier,
                                     ShmUnmap, Fetch,     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    State& s = TheState();
    File* file = reinterpret_cast<File*>(f);
    // Cleared first because SQLite skips the close call when this is null. Every early return
    // below therefore leaves the open count correct.
    file->base.pMethods = nullptr;
    // The real file's space begins right after ours, in the extra bytes that the constructor asks
    // for through szOsFile.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    if (s.fault == FaultyDisk::Fault::Unreachable) return SQLITE_CANTOPEN;
    if (s.fault == FaultyDisk::Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
        // A read-only disk: existing files open read-only, new ones cannot be made.
        if (flags & SQLITE_OPEN_CREATE) flags &= ~SQLITE_OPEN_CREATE;
        // A request for READWRITE | CREATE, 2 | 4 = 6, loses CREATE to become 2 and ends as
        // READONLY, 1. A file that does not exist then fails to open in the real call.
        flags = (flags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY;
    }
    // The real file system gets its own structure, not ours, because it may keep private data
    // there. The other forwarders do the same.
    const int rc = s.real->xOpen(s.real, name, file->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    file->base.pMethods = &kMethods;
    ++s.openFiles;
    return SQLITE_OK;
}

// Removing a file changes the disk, so a read-only one refuses it. The other faults let it
// through.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    State& s = TheState();
    if (s.fault == FaultyDisk::Fault::ReadOnly) return SQLITE_IOERR_DELETE;
    return s.real->xDelete(s.real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return TheState().real->xAccess(TheState().real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return TheState().real->xFullPathname(TheState().real, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return TheState().real->xDlOpen(TheState().real, name); }
void DlError(sqlite3_vfs*, int n, char* out) { TheState().real->xDlError(TheState().real, n, out); }
// A function that returns a function pointer, in the form that the xDlSym member requires.
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return TheState().real->xDlSym(TheState().real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) { TheState().real->xDlClose(TheState().real, handle); }
int Randomness(sqlite3_vfs*, int n, char* out) { return TheState().real->xRandomness(TheState().real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return TheState().real->xSleep(TheState().real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return TheState().real->xCurrentTime(TheState().real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return TheState().real->xGetLastError(TheState().real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return TheState().real->xCurrentTimeInt64(TheState().real, out); }

}  // namespace

FaultyDisk::FaultyDisk() {
    State& s = TheState();
    sqlite3_initialize();
    // A null name finds the current default. This has to come before our own registration, or the
    // layer would find itself and forward calls to itself for ever.
    s.real = sqlite3_vfs_find(nullptr);
    s.fault = Fault::None;
    s.openFiles = 0;
    sqlite3_vfs& v = s.vfs;
    // The structure is reused by each FaultyDisk in turn, so whatever the last registration left
    // in it is wiped.
    std::memset(&v, 0, sizeof v);
    // Version 2 covers the members up to xCurrentTimeInt64. The later system call members stay
    // null and are not announced.
    v.iVersion = 2;
    // SQLite allocates this many bytes for each file. With two 8-byte pointers in File, that is 16
    // bytes plus whatever the real file needs.
    v.szOsFile = int(sizeof(File)) + s.real->szOsFile;
    v.mxPathname = s.real->mxPathname;
    v.zName = "pocket-faulty-disk";
    v.xOpen = Open;
    v.xDelete = Delete;
    v.xAccess = Access;
    v.xFullPathname = FullPathname;
    v.xDlOpen = DlOpen;
    v.xDlError = DlError;
    v.xDlSym = DlSym;
    v.xDlClose = DlClose;
    v.xRandomness = Randomness;
    v.xSleep = Sleep;
    v.xCurrentTime = CurrentTime;
    v.xGetLastError = GetLastError;
    v.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes this the default, so code under test needs no special open call to end up here.
    sqlite3_vfs_register(&v, 1);
}

// The state is static and outlives this object, so a connection that is still open can go on
// calling in. With the fault cleared, its calls all pass through.
FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&TheState().vfs);
    TheState().fault = Fault::None;
}

void FaultyDisk::Set(Fault fault) { TheState().fault = fault; }

int FaultyDisk::openFiles() const { return TheState().openFiles; }

}  // namespace TestSupport
