#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace backends::glfw {

// Where the program's resident memory lies, read from /proc/self/smaps and the C library's heap
// statistics: what `escape --memory` prints and the memory benchmarks measure.
struct ResidentMemory {
  struct Share {
    std::string kind;  // "GL compiler code", "heap", ...
    double mb = 0.0;
  };
  double totalMb = 0.0;       // VmRSS
  double peakMb = 0.0;        // VmHWM
  std::vector<Share> shares;  // by kind, largest first; they add up to the total
  double heapInUseMb = 0.0;   // what the program's allocations hold (all arenas)
  double heapMappedMb = 0.0;  // of it, large blocks mapped on their own
  double heapArenaMb = 0.0;   // what the arenas have taken from the system
  bool known = false;         // false where /proc is not there to read
};

// Reads it now.
ResidentMemory ReadResidentMemory();

// One line: "129.7 MB resident (peak 135.1): GL compiler code 45.7, heap 25.2, ...; heap in use
// 30.2 of 31.4 MB, 18.3 MB in large blocks".
std::string Describe(const ResidentMemory& memory);

// The kind a mapping of /proc/self/smaps belongs to, from its path (empty for anonymous memory)
// and permissions ("r-xp").
std::string MappingKind(const std::string& path, const std::string& permissions,
                        const std::string& program);

}  // namespace backends::glfw
