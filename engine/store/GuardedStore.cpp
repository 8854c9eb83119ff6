/*
 * Turns a std::exception from a flush into a flag and a report, made only when the outcome differs
 * from the last flush.
 */
#include "engine/store/GuardedStore.h"

#include <exception>

namespace engine {

void GuardedStore::Flush() {
  try {
    inner().Flush();
    if (failing_ && report_) report_("the store is writable again; progress is saved");
    failing_ = false;
  } catch (const std::exception& e) {
    if (!failing_ && report_)
      report_(std::string("progress could not be saved, it will be tried again: ") + e.what());
    failing_ = true;
  }
}

}  // namespace engine
