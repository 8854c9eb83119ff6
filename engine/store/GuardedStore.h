#pragma once

#include <functional>
#include <string>

#include "engine/store/ForwardingStore.h"

namespace engine {

// The store as the game sees it: every call goes to the real store, but a flush that fails (a
// full disk, a file taken away) does not end the game. The store keeps the changes it could not
// write and the next flush tries them again; the failure is reported once until a flush
// succeeds again.
class GuardedStore : public ForwardingStore {
 public:
  using Report = std::function<void(const std::string&)>;
  GuardedStore(KeyValueStore& inner, Report report)
      : ForwardingStore(inner), report_(std::move(report)) {}

  void Flush() override;
  // Whether the last flush failed, so that progress is not yet on disk.
  bool unsaved() const { return failing_; }

 private:
  Report report_;
  bool failing_ = false;
};

}  // namespace engine
