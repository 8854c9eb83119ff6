/*
 * Measures where the process's resident memory lies and puts it into one line of text.
 * ReadResidentMemory walks /proc/self/smaps, where a header line opens each mapping: MappingKind
 * turns the header into a kind, and the Rss figure below it is added to that kind's sum. The
 * totals then come from /proc/self/status and the heap figures from mallinfo2, so the three
 * sources are read one after another, not at one instant. Describe only formats the struct it is
 * given. When smaps yields nothing, `known` stays false and Describe says so instead of printing
 * zeros.
 */
#include "backends/glfw/ResidentMemory.h"

#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string_view>

namespace backends::glfw {

namespace {

// substr stops at the end of a shorter text, so a name shorter than the prefix simply compares
// unequal: "libz" against "libz3" gives false.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Libraries by the first letters of their file names and what loads them. The GL driver's
// share is Mesa's software renderer and what it and its compiler bring in; the network stack is
// the picture downloads' transfer library and what it loads for secure connections, name
// lookups and sign-ins.
struct LibraryKind {
  // Compared with the file name without its directory, case included: "libX" takes neither libxcb
  // nor libxml2.
  std::string_view prefix;
  const char* kind;
};
// MappingKind takes the first entry that matches, so a longer prefix must stand before a shorter
// one that begins it if their kinds differ. "libc.so" keeps its ".so" because a bare "libc" would
// also claim libcurl, libcrypto and libcom_err, which count as network libraries.
constexpr LibraryKind kLibraries[] = {{"swrast_dri", "GL driver"},
                                      {"libgallium", "GL driver"},
                                      {"libglapi", "GL driver"},
                                      {"libGLX", "GL driver"},
                                      {"libGLdispatch", "GL driver"},
                                      {"libEGL", "GL driver"},
                                      {"libGLESv2", "GL driver"},
                                      {"libgbm", "GL driver"},
                                      {"libdrm", "GL driver"},
                                      {"libz3", "GL driver"},
                                      {"libxml2", "GL driver"},
                                      {"libicu", "GL driver"},
                                      {"libedit", "GL driver"},
                                      {"libtinfo", "GL driver"},
                                      {"libexpat", "GL driver"},
                                      {"libelf", "GL driver"},
                                      {"libsensors", "GL driver"},
                                      {"libffi", "GL driver"},
                                      {"libc.so", "C and C++ libraries"},
                                      {"libstdc++", "C and C++ libraries"},
                                      {"libm.so", "C and C++ libraries"},
                                      {"libgcc_s", "C and C++ libraries"},
                                      {"ld-linux", "C and C++ libraries"},
                                      {"libglfw", "window system"},
                                      {"libX", "window system"},
                                      {"libxcb", "window system"},
                                      {"libxshmfence", "window system"},
                                      {"libwayland", "window system"},
                                      {"libopenal", "sound library"},
                                      {"libasound", "sound library"},
                                      {"libsndio", "sound library"},
                                      {"libcurl", "network libraries"},
                                      {"libssl", "network libraries"},
                                      {"libcrypto", "network libraries"},
                                      {"libgnutls", "network libraries"},
                                      {"libnettle", "network libraries"},
                                      {"libhogweed", "network libraries"},
                                      {"libgmp", "network libraries"},
                                      {"libp11-kit", "network libraries"},
                                      {"libkrb5", "network libraries"},
                                      {"libk5crypto", "network libraries"},
                                      {"libgssapi", "network libraries"},
                                      {"libldap", "network libraries"},
                                      {"liblber", "network libraries"},
                                      {"libsasl2", "network libraries"},
                                      {"libssh2", "network libraries"},
                                      {"librtmp", "network libraries"},
                                      {"libnghttp2", "network libraries"},
                                      {"libidn2", "network libraries"},
                                      {"libunistring", "network libraries"},
                                      {"libpsl", "network libraries"},
                                      {"libbrotli", "network libraries"},
                                      {"libtasn1", "network libraries"},
                                      {"libkeyutils", "network libraries"},
                                      {"libcom_err", "network libraries"},
                                      {"libresolv", "network libraries"}};

}  // namespace

// Tests run from the special to the general, and the first that holds decides. For example
// "/usr/lib/libcurl.so.4" has no bracket, is cut to "libcurl.so.4", matches the "libcurl" entry
// and never reaches the ".so" test, which would have called it one of the other libraries.
std::string MappingKind(const std::string& path, const std::string& permissions,
                        const std::string& program) {
  if (path.empty()) return "anonymous";
  if (path == "[heap]") return "heap";
  if (StartsWith(path, "[stack")) return "main stack";
  // Catches the bracketed names left after the heap and the stack, such as [vdso].
  if (path.front() == '[') return "kernel pages";
  // Without a slash find_last_of gives npos, and npos + 1 wraps round to 0, so the whole path is
  // taken as the name.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  // Compares the full path, not the name. If the program's path could not be read it is empty and
  // matches nothing here, as empty paths have already returned.
  if (path == program) return "the program";
  // One library gives two kinds: its executable mappings ("r-xp") count as code, its others
  // ("r--p", "rw-p") as data.
  if (StartsWith(name, "libLLVM"))
    return permissions.find('x') != std::string::npos ? "GL compiler code" : "GL compiler data";
  for (const auto& library : kLibraries)
    if (StartsWith(name, library.prefix)) return library.kind;
  // Looked for anywhere in the name, because version numbers can follow it, as in "libfoo.so.1".
  if (name.find(".so") != std::string::npos) return "other libraries";
  return "other files";
}

ResidentMemory ReadResidentMemory() {
  ResidentMemory memory;
  std::error_code ec;
  std::array<char, 4096> exe{};
  // readlink adds no terminating zero, so the length it returns marks the end of the path; on
  // failure that is -1 and the program's path is left empty.
  const ssize_t length = ::readlink("/proc/self/exe", exe.data(), exe.size() - 1);
  const std::string program =
      length > 0 ? std::string(exe.data(), static_cast<std::size_t>(length)) : "";

  std::ifstream smaps("/proc/self/smaps");
  std::map<std::string, long> kb;
  std::string line, kind = "anonymous";
  while (std::getline(smaps, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first == "Rss:") {
      long value = 0;
      fields >> value;
      // The map creates a missing kind at 0, so a kind with no resident page still gets a share,
      // of 0.0 MB.
      kb[kind] += value;
    } else if (!first.empty() && first.back() != ':') {
      // A mapping's first line: address range, permissions, offset, device, inode and a path.
      std::string permissions, offset, device, inode, path;
      fields >> permissions >> offset >> device >> inode;
      // getline takes the rest of the line, so a path with spaces stays whole. An anonymous
      // mapping has nothing after the inode: the read fails and the path stays empty, which is
      // what MappingKind expects for it.
      std::getline(fields >> std::ws, path);
      kind = MappingKind(path, permissions, program);
    }
  }
  for (const auto& [name, value] : kb)
    memory.shares.push_back({name, static_cast<double>(value) / 1024.0});
  std::sort(memory.shares.begin(), memory.shares.end(),
            [](const auto& a, const auto& b) { return a.mb > b.mb; });
  // Stays false when smaps could not be opened or held no Rss line.
  memory.known = !memory.shares.empty();

  std::ifstream status("/proc/self/status");
  std::string key;
  // Takes the first word of each line and drops the rest, reading a number only after the two
  // wanted keys. The values are in kB: "VmRSS: 132813 kB" becomes 129.7 MB.
  while (status >> key) {
    long value = 0;
    if (key == "VmRSS:" && status >> value) memory.totalMb = static_cast<double>(value) / 1024.0;
    if (key == "VmHWM:" && status >> value) memory.peakMb = static_cast<double>(value) / 1024.0;
    status.ignore(1 << 20, '\n');
  }
  // The word `struct` is needed: the function of the same name hides the type.
  const struct mallinfo2 heap = mallinfo2();
  constexpr double kMb = 1024.0 * 1024.0;
  // uordblks covers only what is in use inside the arenas, so the blocks mapped on their own are
  // added: 12 MB in arenas and 18 MB mapped make 30 MB in use. This memory already lies within the
  // mappings counted above and must not be added to the shares.
  memory.heapInUseMb = static_cast<double>(heap.uordblks + heap.hblkhd) / kMb;
  memory.heapMappedMb = static_cast<double>(heap.hblkhd) / kMb;
  memory.heapArenaMb = static_cast<double>(heap.arena) / kMb;
  return memory;
}

std::string Describe(const ResidentMemory& memory) {
  if (!memory.known) return "not known here";
  std::ostringstream text;
  // The fixed format with one decimal holds for each number written to the stream after it.
  text << std::fixed << std::setprecision(1) << memory.totalMb << " MB resident (peak "
       << memory.peakMb << "):";
  for (std::size_t i = 0; i < memory.shares.size(); ++i)
    text << (i ? ", " : " ") << memory.shares[i].kind << ' ' << memory.shares[i].mb;
  text << "; allocations hold " << memory.heapInUseMb << " MB (" << memory.heapMappedMb
       << " MB of it in large blocks mapped alone, the rest in arenas of " << memory.heapArenaMb
       << " MB)";
  return text.str();
}

}  // namespace backends::glfw
