// A disk that fails on request, for the settings store's tests: an SQLite file system (VFS) that
// passes everything to the real one and, while a fault is switched on, behaves like a read-only
// disk (files open read-only, so every write is refused), a full disk (writes fail with
// SQLITE_FULL), a disk whose reads fail, or a disk that cannot be reached at all (opening
// fails). It also counts the files
// it holds open, so a test sees a connection that is never closed.
//
// While a FaultyDisk lives it is the default file system of every new SQLite connection.
#pragma once

namespace TestSupport {

class FaultyDisk {
public:
    enum class Fault { None, ReadOnly, Full, Unreadable, Unreachable };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Takes effect for opens and writes from now on (files already open stay open).
    void Set(Fault fault);
    // Files open through this disk right now (databases, journals, WAL and shared-memory files).
    int openFiles() const;
};

}  // namespace TestSupport
