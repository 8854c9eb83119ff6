#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/PunchTweener.h"

namespace engine {
namespace {

// Clears the updating flag however Update is left, exceptions from callbacks included.
class UpdatingScope {
 public:
  explicit UpdatingScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~UpdatingScope() { flag_ = false; }
  UpdatingScope(const UpdatingScope&) = delete;
  UpdatingScope& operator=(const UpdatingScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

Tween& TweenManager::Create() {
  return *tweens_.emplace_back(std::make_shared<Tween>());
}

TweenRef TweenManager::Ref(Tween& tween) {
  return TweenRef(tween.weak_from_this());
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
  if (updating_) return;
  {
    const UpdatingScope scope(updating_);
    // Tweens created by callbacks land past `count` and wait for the next Update. Indexing
    // (not iterators) keeps this valid while the vector grows; the tweens themselves never move.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Tween& tween = *tweens_[i];
      tween.Step(tween.IsUnscaled() ? unscaledDt : scaledDt);
    }
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); });
}

void TweenManager::KillBoundTo(const void* owner, bool complete) {
  if (owner == nullptr) return;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (tween.BoundOwner() == owner) tween.Kill(complete);
  }
}

void TweenManager::KillAll(bool complete) {
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) tweens_[i]->Kill(complete);
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(),
                    [](const std::shared_ptr<Tween>& tween) { return tween->IsActive(); }));
}

std::shared_ptr<PunchGroup> TweenManager::PunchGroupOf(const std::shared_ptr<const void>& owner,
                                                       const void* target) {
  // Groups die with their last punch; their entries go the next time a group is asked for.
  std::erase_if(punchGroups_, [](const auto& entry) {
    return entry.second.group.expired() || entry.second.owner.expired();
  });
  PunchGroupEntry& entry = punchGroups_[target];
  std::shared_ptr<PunchGroup> group = entry.group.lock();
  const bool sameOwner = !entry.owner.owner_before(owner) && !owner.owner_before(entry.owner);
  if (!group || !sameOwner) {
    group = std::make_shared<PunchGroup>();
    entry = PunchGroupEntry{owner, group};
  }
  return group;
}

}  // namespace engine
