/*
 * Moves a damaged store out of the way under a new name that carries the time, together with its
 * companion files. SetAsideName finds a name that is free for the database and for each companion;
 * SetAsideDamagedStore then renames them one by one, database first. Failures are thrown as
 * runtime_error.
 */
#include "backends/sqlite/DamagedStoreFile.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace backends {
namespace {

// Appends to the file name itself, with no separator: "store.db" and ".x" give "store.db.x".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += std::string(suffix);
  return result;
}

bool Taken(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status so that even a dangling link counts as taken.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// A name is usable only if the companions' names beside it are free too, as they will be moved
// there with it.
bool TakenWithCompanions(const std::filesystem::path& candidate) {
  if (Taken(candidate)) return true;
  for (std::string_view suffix : kStoreCompanionSuffixes) {
    if (Taken(WithSuffix(candidate, suffix))) return true;
  }
  return false;
}

}  // namespace

std::filesystem::path SetAsideName(const std::filesystem::path& file, const std::tm& localTime) {
  char stamp[32];
  // strftime returns 0 when the text does not fit; with a four-digit year it takes 15 characters
  // of the 32.
  if (std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &localTime) == 0) {
    throw std::runtime_error("cannot format the time for a damaged store name");
  }
  const std::filesystem::path base = WithSuffix(file, std::string(".damaged-") + stamp);
  if (!TakenWithCompanions(base)) return base;
  // Reached when the stamped name is in use, such as by a second damaged store in the same second.
  // Numbers start at 2 and are added to the base name, so they do not pile up: "-2", then "-3".
  for (int attempt = 2;; ++attempt) {
    std::string suffix = "-";  // built in two steps: "-" + to_string trips a false warning at -O3
    suffix += std::to_string(attempt);
    std::filesystem::path candidate = WithSuffix(base, suffix);
    if (!TakenWithCompanions(candidate)) return candidate;
  }
}

std::filesystem::path SetAsideDamagedStore(const std::filesystem::path& file,
                                           const std::tm& localTime) {
  const std::filesystem::path target = SetAsideName(file, localTime);
  std::error_code error;
  // Goes first, so that a failure here leaves the store and its companions where they were.
  std::filesystem::rename(file, target, error);
  if (error) {
    throw std::runtime_error("store " + file.string() + " is damaged and cannot be set aside as " +
                             target.string() + ": " + error.message());
  }
  // The companions only mean something together with their database, so they go along with it.
  for (std::string_view suffix : kStoreCompanionSuffixes) {
    const std::filesystem::path companion = WithSuffix(file, suffix);
    // A companion need not exist; a missing one is no error.
    if (!Taken(companion)) continue;
    std::filesystem::rename(companion, WithSuffix(target, suffix), error);
    // What has been moved by now stays moved, so the message names the new place as well as the
    // companion left behind.
    if (error) {
      throw std::runtime_error("store " + file.string() + " was set aside as " + target.string() +
                               " but its companion " + companion.string() +
                               " cannot be moved: " + error.message());
    }
  }
  return target;
}

}  // namespace backends
