#pragma once

#include <array>
#include <ctime>
#include <filesystem>
#include <string_view>

namespace backends {

// Files SQLite keeps beside a database while it is in use; they belong to it and move with it.
inline constexpr std::array<std::string_view, 3> kStoreCompanionSuffixes = {"-wal", "-shm",
                                                                            "-journal"};

// The name a damaged store file is moved to: "<file>.damaged-YYYYMMDD-HHMMSS", followed by "-2",
// "-3", ... when that name (or a companion of it) is already taken, so nothing is overwritten.
std::filesystem::path SetAsideName(const std::filesystem::path& file, const std::tm& localTime);

// Moves a damaged store file and its companions out of the way under SetAsideName, and returns
// the new name of the file. Throws std::runtime_error if the file cannot be moved.
std::filesystem::path SetAsideDamagedStore(const std::filesystem::path& file,
                                           const std::tm& localTime);

}  // namespace backends
