#include "engine/scene/World.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace engine {

World::World(Services services) : services_(std::move(services)), random_(services_.seed) {
  if (!services_.audio) {
    ownAudioDevice_ = std::make_unique<RecordingAudioDevice>();
    const std::filesystem::path clips =
        services_.content ? services_.content->root() / "audio" : std::filesystem::path();
    ownAudio_ = std::make_unique<Audio>(*ownAudioDevice_, clips);
    services_.audio = ownAudio_.get();
  }
  services_.audio->SetLog(&log_);
  Platform& p = services_.platform;
  if (!p.browser) p.browser = &ownPlatform_.browser;
  if (!p.downloader) p.downloader = &ownPlatform_.downloader;
  if (!p.share) p.share = &ownPlatform_.share;
  if (!p.review) p.review = &ownPlatform_.review;
  if (!services_.ads) {
    ownAds_ = std::make_unique<SimulatedAdNetwork>();
    services_.ads = ownAds_.get();
  }
  if (!services_.analytics) {
    ownAnalytics_ = std::make_unique<MemoryAnalytics>();
    services_.analytics = ownAnalytics_.get();
  }
}

World::~World() {
  // Sequences and tweens hold pointers into components; end them before the objects go.
  coroutines_.StopAll();
  tweens_.KillAll(false);
  roots_.clear();
  destroyed_.clear();
  services_.audio->SetLog(nullptr);
}

// ---------------------------------------------------------------- objects

std::shared_ptr<GameObject> World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  if (parent) {
    parent->LinkChild(object);
    if (object->activeInHierarchy()) OnActivated(*object);
  } else {
    AttachRoot(object);
  }
  return object;
}

void World::AttachRoot(std::shared_ptr<GameObject> object) {
  object->isRoot_ = true;
  object->parent_ = nullptr;
  UpdatesChanged();
  roots_.push_back(std::move(object));
}

std::shared_ptr<GameObject> World::DetachRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(),
                         [object](const auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  auto self = *it;
  roots_.erase(it);
  self->isRoot_ = false;
  UpdatesChanged();
  return self;
}

GameObject* World::Instantiate(std::string_view templateName, GameObject* parent) {
  if (!services_.content) return nullptr;
  std::vector<ContentError> faults;
  return SceneBuilder(*this, *services_.content, faults).Instantiate(templateName, parent);
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  UpdatesChanged();
  if (object->activeInHierarchy()) OnDeactivated(*object);
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    subtree.push_back(o);
    for (const auto& c : o->children_) stack.push_back(c.get());
  }
  for (GameObject* o : subtree) {
    o->destroyed_ = true;
    if (!o->tag_.empty()) UnindexTag(*o);
  }
  for (GameObject* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      coroutines_.StopOwner(c);
      if (c->awoken_) c->OnDestroy();
    }
    tweens_.KillBoundTo(o, false);
  }
  // Out of the scene now; the memory stays until the end of the frame.
  std::shared_ptr<GameObject> self;
  if (GameObject* p = object->parent_) {
    auto& siblings = p->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [object](const auto& c) { return c.get() == object; });
    if (it != siblings.end()) {
      self = *it;
      siblings.erase(it);
    }
  } else if (object->isRoot_) {
    self = DetachRoot(object);
  }
  keepAlive_.erase(std::remove(keepAlive_.begin(), keepAlive_.end(), object), keepAlive_.end());
  if (self) destroyed_.push_back(std::move(self));
}

void World::IndexTag(GameObject& object, Name oldTag) {
  if (!oldTag.empty()) {
    auto& list = tagIndex_[oldTag.id()];
    list.erase(std::remove(list.begin(), list.end(), &object), list.end());
  }
  if (!object.tag_.empty() && !object.destroyed_) tagIndex_[object.tag_.id()].push_back(&object);
}

void World::UnindexTag(GameObject& object) {
  if (object.tag_.empty()) return;
  auto it = tagIndex_.find(object.tag_.id());
  if (it == tagIndex_.end()) return;
  auto& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), &object), list.end());
}

GameObject* World::FindWithTag(std::string_view tag) const {
  const Name n = Name::Find(tag);
  if (n.empty()) return nullptr;
  auto it = tagIndex_.find(n.id());
  if (it == tagIndex_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  const Name n = Name::Find(tag);
  if (n.empty()) return found;
  auto it = tagIndex_.find(n.id());
  if (it == tagIndex_.end()) return found;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy()) found.push_back(o);
  return found;
}

GameObject* World::FindByPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name() != rootName) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* o = r->FindChild(path.substr(slash + 1))) return o;
  }
  return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void World::ActivateTree(GameObject& object, std::vector<Component*>& list) {
  if (!object.active_ || object.destroyed_) return;
  for (const auto& c : object.components_) list.push_back(c.get());
  for (const auto& child : object.children_) ActivateTree(*child, list);
}

void World::OnActivated(GameObject& object) {
  std::vector<Component*> list;
  ActivateTree(object, list);
  for (Component* c : list) {
    if (c->awoken_ || c->destroyed_ || !c->object_->activeInHierarchy()) continue;
    c->awoken_ = true;
    c->Awake();
  }
  for (Component* c : list) {
    if (!c->IsActiveAndEnabled() || c->enableNotified_) continue;
    c->enableNotified_ = true;
    c->OnEnable();
    if (!c->started_) QueueStart(*c);
  }
}

void World::OnDeactivated(GameObject& object) {
  std::vector<Component*> list;
  ActivateTree(object, list);
  for (Component* c : list) {
    if (!c->enableNotified_ || c->destroyed_) continue;
    c->enableNotified_ = false;
    c->OnDisable();
  }
}

void World::QueueStart(Component& component) {
  if (component.started_ || component.startQueued_) return;
  component.startQueued_ = true;
  pendingStarts_.emplace_back(component.object_->weak_from_this(), &component);
}

void World::RunPendingStarts() {
  // Starts may create objects whose Starts join the queue; they run in the same pass.
  while (!pendingStarts_.empty()) {
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& [weak, c] : batch) {
      auto object = weak.lock();
      if (!object || object->destroyed_ || c->destroyed_) continue;
      c->startQueued_ = false;
      if (c->started_ || !c->IsActiveAndEnabled()) continue;  // queued again when shown
      c->started_ = true;
      UpdatesChanged();
      c->Start();
    }
  }
}

void World::CollectUpdates(GameObject& object) {
  if (!object.active_ || object.destroyed_) return;
  for (const auto& c : object.components_)
    if (c->started_ && c->enabled_ && (!c->type_ || c->type_->updates))
      updateList_.push_back(c.get());
  for (const auto& child : object.children_) CollectUpdates(*child);
}

void World::Frame(float realDt) {
  ++clock_.frame;
  unscaledDeltaTime_ = realDt;
  deltaTime_ = realDt * timeScale;
  clock_.time += static_cast<double>(deltaTime_);
  clock_.realTime += static_cast<double>(realDt);
  // Sound runs on real time: a one-shot that has reached its end stops before anyone asks.
  services_.audio->Advance(static_cast<double>(realDt));

  // Tweens advance first, over the time that has just passed: a tween made at any point of the
  // previous frame (by input, a Start, an Update or a sequence) existed for all of it, and one
  // made during this frame waits for the next. A glide of 0.8 s thus ends exactly 0.8 s after
  // the frame that started it.
  tweens_.Update(deltaTime_, unscaledDeltaTime_);
  // The ad network's answers (a load, a video's end) arrive on the game's thread, in real time.
  services_.ads->Advance(unscaledDeltaTime_);

  RunPendingStarts();

  // The list stays as it was collected until something it depends on changes: walking the
  // whole tree every frame for the few components that update was most of a frame's cost.
  if (updatesChanged_) {
    updatesChanged_ = false;
    updateList_.clear();
    for (const auto& r : roots_) CollectUpdates(*r);
  }
  // Objects destroyed during an update keep their memory until the end of the frame, so the
  // pointers collected above stay valid; destroyed or hidden ones are skipped.
  for (std::size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    if (c->IsActiveAndEnabled()) c->Update();
  }

  coroutines_.Tick();
  destroyed_.clear();

  if (pendingScene_ && pendingScene_->allowActivation && !pendingScene_->done) {
    SwitchScene();
    // The new scene's Starts run before its first frame, right after it replaced the old one.
    RunPendingStarts();
  }
}

// ---------------------------------------------------------------- scenes

bool World::LoadSceneAdditive(std::string_view sceneName) {
  if (!services_.content) return false;
  sceneName_ = std::string(sceneName);
  std::vector<ContentError> faults;
  return SceneBuilder(*this, *services_.content, faults).LoadScene(sceneName);
}

bool World::StartScene(std::string_view sceneName) {
  const bool loaded = LoadSceneAdditive(sceneName);
  RunPendingStarts();
  return loaded;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view sceneName) {
  pendingScene_ = std::make_shared<SceneLoad>();
  pendingScene_->name = std::string(sceneName);
  return pendingScene_;
}

void World::MarkKeepAlive(GameObject* object) {
  if (!object) return;
  while (object->parent_) object = object->parent_;
  if (std::find(keepAlive_.begin(), keepAlive_.end(), object) == keepAlive_.end())
    keepAlive_.push_back(object);
}

void World::SwitchScene() {
  auto load = pendingScene_;
  std::vector<GameObject*> old;
  for (const auto& r : roots_)
    if (std::find(keepAlive_.begin(), keepAlive_.end(), r.get()) == keepAlive_.end())
      old.push_back(r.get());
  for (GameObject* o : old) Destroy(o);
  destroyed_.clear();
  LoadSceneAdditive(load->name);
  load->done = true;
  if (pendingScene_ == load) pendingScene_.reset();
}

// ---------------------------------------------------------------- messages

void World::Trace(const GameObject* receiver, std::string_view tag, std::string_view message,
                  const Arg& arg, bool delivered, const char* reason) {
  if (!trace_) return;
  trace_(MessageTrace{clock_.time, receiver, tag, message, arg, delivered, reason});
}

void World::Send(GameObject* target, std::string_view message, const Arg& arg) {
  if (!target || target->destroyed_) {
    Trace(nullptr, {}, message, arg, false, "no such object");
    return;
  }
  const Name name = Name::Find(message);
  const std::string_view tag = target->tag_.empty() ? std::string_view() : target->tag_.str();
  bool hasHandler = false;
  bool taken = false;
  bool asleep = false;
  if (!name.empty()) {
    for (const auto& c : target->components_) {
      if (c->destroyed_ || !c->type().FindHandler(name)) continue;
      hasHandler = true;
      taken = taken || c->type().TakesArg(name, arg);
      asleep = asleep || !c->awoken_;
    }
  }
  if (!hasHandler || !taken) {
    Trace(target, tag, message, arg, false,
          hasHandler ? "argument of the wrong kind" : "no handler");
    return;
  }
  // Traced before the handlers run, so that the messages they send follow it in the trace.
  Trace(target, tag, message, arg, true, nullptr);
  // A receiver that never woke (its object was built hidden and not shown yet) wakes first: no
  // handler runs before its component's Awake. Its OnEnable waits until it is shown.
  if (asleep) WakeReceivers(*target, name);
  // By index: a handler may add components to its own object. A handler that does not take
  // the argument skips it.
  for (std::size_t i = 0; i < target->components_.size(); ++i) {
    Component* c = target->components_[i].get();
    if (c->destroyed_) continue;
    if (const HandlerInvoker* h = c->type().FindHandler(name)) {
      if (!c->awoken_) {
        // Added to the hidden object by a handler before it: it wakes before its turn.
        c->awoken_ = true;
        c->Awake();
        if (c->destroyed_) continue;
      }
      (*h)(*c, arg);
    }
  }
}

void World::WakeReceivers(GameObject& target, Name message) {
  for (std::size_t i = 0; i < target.components_.size(); ++i) {
    Component* c = target.components_[i].get();
    if (c->awoken_ || c->destroyed_ || !c->type().FindHandler(message)) continue;
    c->awoken_ = true;
    c->Awake();
  }
}

void World::SendToTag(std::string_view tag, std::string_view message, const Arg& arg) {
  GameObject* target = FindWithTag(tag);
  if (!target) {
    Trace(nullptr, tag, message, arg, false, "no active object carries the tag");
    return;
  }
  Send(target, message, arg);
}

void World::SendToAllTagged(std::string_view tag, std::string_view message, const Arg& arg) {
  const auto targets = FindAllWithTag(tag);
  if (targets.empty()) {
    Trace(nullptr, tag, message, arg, false, "no active object carries the tag");
    return;
  }
  std::vector<std::weak_ptr<GameObject>> weak;
  for (GameObject* t : targets) weak.push_back(t->weak_from_this());
  for (auto& w : weak)
    if (auto t = w.lock()) Send(t.get(), message, arg);
}

}  // namespace engine
