#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>

namespace backends::testing_support {

// While alive, the default SQLite file system passes every call to the real one, except that
// its files offer no shared memory (as on a file system that cannot keep a write-ahead log), or
// offer it but fail to map it, or (DiskFills) refuse writes as a full disk does once the budget
// RefuseWritesPast set is spent. Connections opened before or after are not affected.
class FileSystemFault {
 public:
  enum class Kind { NoSharedMemory, SharedMemoryFails, DiskFills };
  explicit FileSystemFault(Kind kind);

  // From now on, writes of more than `bytes` in all fail with SQLITE_FULL (DiskFills only).
  void RefuseWritesPast(std::int64_t bytes) { budget_ = bytes; }
  // The disk has room again.
  void AllowWrites() { budget_.reset(); }
  // Writes refused so far.
  int refusedWrites() const { return refused_; }
  ~FileSystemFault();
  FileSystemFault(const FileSystemFault&) = delete;
  FileSystemFault& operator=(const FileSystemFault&) = delete;

 private:
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  std::optional<std::int64_t> budget_;
  int refused_ = 0;
};

}  // namespace backends::testing_support
