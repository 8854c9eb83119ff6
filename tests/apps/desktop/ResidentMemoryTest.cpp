// What `escape --memory` reports: the resident memory by kind, read from /proc/self/smaps.
#include "backends/glfw/ResidentMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace backends::glfw {
namespace {

// Under AddressSanitizer the allocations are its own, not the C library's: the library's heap
// and its statistics stay empty.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLibraryAllocates = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLibraryAllocates = false;
#else
constexpr bool kLibraryAllocates = true;
#endif
#else
constexpr bool kLibraryAllocates = true;
#endif

TEST(ResidentMemory, NamesEachMappingByWhatLoadsIt) {
  const std::string program = "/opt/game/escape";
  struct Case {
    const char* path;
    const char* permissions;
    const char* kind;
  };
  for (const Case& c : std::vector<Case>{
           {"", "rw-p", "anonymous"},
           {"[heap]", "rw-p", "heap"},
           {"[stack]", "rw-p", "main stack"},
           {"[vdso]", "r-xp", "kernel pages"},
           {"/opt/game/escape", "r-xp", "the program"},
           {"/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1", "r-xp", "GL compiler code"},
           {"/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1", "r--p", "GL compiler data"},
           {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "r-xp", "GL driver"},
           {"/usr/lib/x86_64-linux-gnu/libcurl.so.4.8.0", "r-xp", "network libraries"},
           {"/usr/lib/x86_64-linux-gnu/libcrypto.so.3", "r--p", "network libraries"},
           {"/usr/lib/x86_64-linux-gnu/libopenal.so.1.19.1", "r-xp", "sound library"},
           {"/usr/lib/x86_64-linux-gnu/libX11.so.6.4.0", "r-xp", "window system"},
           {"/usr/lib/x86_64-linux-gnu/libc.so.6", "r-xp", "C and C++ libraries"},
           {"/usr/lib/x86_64-linux-gnu/libsqlite3.so.0.8.6", "r-xp", "other libraries"},
           {"/home/player/game/content/fonts/ui.otf", "r--p", "other files"},
           // Another program of the same name elsewhere is only a file.
           {"/usr/bin/escape", "r-xp", "other files"},
       })
    EXPECT_EQ(MappingKind(c.path, c.permissions, program), c.kind)
        << c.path << ' ' << c.permissions;
}

// The shares are every resident page, so they add up to what the kernel counts resident; and
// memory this test touches shows in the allocations.
TEST(ResidentMemory, SharesAddUpToTheResidentTotal) {
  const ResidentMemory before = ReadResidentMemory();
  if (!before.known) GTEST_SKIP() << "no /proc here";
  std::vector<char> touched(8u << 20, 1);
  const ResidentMemory memory = ReadResidentMemory();
  const double sum = std::accumulate(memory.shares.begin(), memory.shares.end(), 0.0,
                                     [](double total, const auto& s) { return total + s.mb; });
  // The kernel's resident total is kept per thread and folded in late, so it may stray from the
  // pages smaps lists by a little per thread (a sanitised run's many threads: over 1 MB of 200).
  EXPECT_NEAR(sum, memory.totalMb, std::max(1.0, 0.01 * memory.totalMb));
  EXPECT_GE(memory.peakMb, memory.totalMb);
  EXPECT_GT(memory.totalMb, before.totalMb + 7.0);
  EXPECT_EQ(touched.back(), 1);
  const std::string line = Describe(memory);
  EXPECT_NE(line.find(" MB resident (peak "), std::string::npos) << line;
  if (kLibraryAllocates) {
    EXPECT_GE(memory.heapInUseMb, before.heapInUseMb + 7.9);
    EXPECT_GE(memory.heapMappedMb, 7.9);  // a block this large is mapped on its own
    EXPECT_NE(line.find("heap"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace backends::glfw
