/*
 * Registers a default SQLite file system that forwards to the real one and fails at chosen points.
 * Open() lays a WrappedFile over the memory SQLite provides, opens the real file right behind it,
 * and hands SQLite this object's method table. Later calls arrive through that table: the free
 * functions look up the real file and pass the call on, ShmMapFails() refuses, and Write() checks
 * the budget first. Open files point back to this object, so it must outlive them.
 */
#include "tests/backends/sqlite/FileSystemFault.h"

#include <stdexcept>

namespace backends::testing_support {
namespace {

// A file of the faulty file system: its methods, then the real file.
struct WrappedFile {
  // Must stay first: SQLite knows the file only as a sqlite3_file pointer, which Real() and
  // Write() cast back to WrappedFile.
  sqlite3_file base;
  sqlite3_file* real;
  FileSystemFault* fault;
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<WrappedFile*>(file)->real;
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMapFails(sqlite3_file*, int, int, int, void volatile** out) {
  *out = nullptr;
  return SQLITE_IOERR_SHMMAP;
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int count, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, count, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

}  // namespace

FileSystemFault::FileSystemFault(Kind kind) : real_(sqlite3_vfs_find(nullptr)) {
  if (real_ == nullptr) throw std::runtime_error("no SQLite file system to wrap");
  // Starting from a copy keeps the real file system's functions for whatever is not replaced
  // below.
  vfs_ = *real_;
  vfs_.zName = "faulty";
  // Open() is static and finds its object again through this pointer.
  vfs_.pAppData = this;
  // SQLite allocates this many bytes per file, so it has to cover the wrapper and the real file
  // behind it.
  vfs_.szOsFile = static_cast<int>(sizeof(WrappedFile)) + real_->szOsFile;
  vfs_.xOpen = &FileSystemFault::Open;
  vfs_.pNext = nullptr;

  // Version 1 has no shared memory at all; version 2 has it (failing when mapped, for
  // SharedMemoryFails).
  methods_.iVersion = kind == Kind::NoSharedMemory ? 1 : 2;
  methods_.xClose = Close;
  methods_.xRead = Read;
  methods_.xWrite = &FileSystemFault::Write;
  methods_.xTruncate = Truncate;
  methods_.xSync = Sync;
  methods_.xFileSize = FileSize;
  methods_.xLock = Lock;
  methods_.xUnlock = Unlock;
  methods_.xCheckReservedLock = CheckReservedLock;
  methods_.xFileControl = FileControl;
  methods_.xSectorSize = SectorSize;
  methods_.xDeviceCharacteristics = DeviceCharacteristics;
  // In version 1 these pointers stay null, and SQLite does not look at them.
  if (kind != Kind::NoSharedMemory) {
    methods_.xShmMap = kind == Kind::SharedMemoryFails ? ShmMapFails : ShmMap;
    methods_.xShmLock = ShmLock;
    methods_.xShmBarrier = ShmBarrier;
    methods_.xShmUnmap = ShmUnmap;
  }
  // The 1 makes it the default, so connections that name no file system get this one.
  if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) {
    throw std::runtime_error("cannot install the faulty file system");
  }
}

FileSystemFault::~FileSystemFault() {
  // The real file system becomes the default again.
  sqlite3_vfs_unregister(&vfs_);
}

int FileSystemFault::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                          int* outFlags) {
  auto* self = static_cast<FileSystemFault*>(vfs->pAppData);
  auto* wrapped = reinterpret_cast<WrappedFile*>(file);
  wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  wrapped->fault = self;
  // The real file system is passed here, not the wrapper, so that it sees its own pAppData.
  const int result = self->real_->xOpen(self->real_, name, wrapped->real, flags, outFlags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open. Following the real
  // file's pointer means Close() is reached just when the real file needs closing.
  wrapped->base.pMethods = wrapped->real->pMethods != nullptr ? &self->methods_ : nullptr;
  return result;
}

int FileSystemFault::Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  FileSystemFault& self = *reinterpret_cast<WrappedFile*>(file)->fault;
  if (self.budget_) {
    // A write is refused whole, and a refusal spends nothing. With a budget of 100, a write of 60
    // leaves 40, a second write of 60 fails, and a write of 40 still goes through.
    if (amount > *self.budget_) {
      ++self.refused_;
      return SQLITE_FULL;
    }
    *self.budget_ -= amount;
  }
  return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}

}  // namespace backends::testing_support
