#pragma once

#include <sqlite3.h>

namespace backends::testing_support {

// While alive, the default SQLite file system passes every call to the real one, except that
// its files offer no shared memory (as on a file system that cannot keep a write-ahead log), or
// offer it but fail to map it. Connections opened before or after are not affected.
class FileSystemFault {
 public:
  enum class Kind { NoSharedMemory, SharedMemoryFails };
  explicit FileSystemFault(Kind kind);
  ~FileSystemFault();
  FileSystemFault(const FileSystemFault&) = delete;
  FileSystemFault& operator=(const FileSystemFault&) = delete;

 private:
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
};

}  // namespace backends::testing_support
