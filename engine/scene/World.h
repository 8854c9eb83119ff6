#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Log.h"
#include "engine/core/Name.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"
#include "engine/services/Random.h"
#include "engine/services/RecordingPlatform.h"
#include "engine/time/CoroutineRunner.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Audio;
class ContentLibrary;
class KeyValueStore;
class Localization;
class RecordingAudioDevice;

// One delivered (or dropped) message, as the trace reports it.
struct MessageTrace {
  double time;
  const GameObject* receiver;  // nullptr when no object carried the tag
  std::string_view receiverTag;
  std::string_view message;
  const Arg& arg;
  bool delivered;
  const char* dropReason;  // why it was dropped; nullptr when delivered
};

// A scene being loaded in the background: it is ready at once but replaces the current scene
// only after activation is allowed, at the end of that frame.
struct SceneLoad {
  std::string name;
  bool allowActivation = false;
  bool done = false;
};

// The running game: the scene of objects, the messages between their components, the frame
// loop with its clock, timed sequences and tweens, and the engine's services.
class World {
 public:
  struct Services {
    const ComponentRegistry* registry = nullptr;
    ContentLibrary* content = nullptr;
    KeyValueStore* store = nullptr;
    Localization* localization = nullptr;
    Device device;
    std::uint64_t seed = 1;
    // The sound service; when null the world plays on a recording device of its own.
    Audio* audio = nullptr;
    // The outside services (browser, download, share, review); any left null is served by a
    // recording one of the world's own, so nothing leaves the process.
    Platform platform;
    // The ad network and the analytics service; the world keeps a simulated network that always
    // fills and an in-memory record of events when none is given.
    AdNetwork* ads = nullptr;
    Analytics* analytics = nullptr;
  };

  explicit World(Services services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- services
  const ComponentRegistry& registry() const { return *services_.registry; }
  ContentLibrary& content() const { return *services_.content; }
  KeyValueStore& store() const { return *services_.store; }
  Localization* localization() const { return services_.localization; }
  Audio& audio() const { return *services_.audio; }
  const Platform& platform() const { return services_.platform; }
  AdNetwork& ads() const { return *services_.ads; }
  Analytics& analytics() const { return *services_.analytics; }
  Device& device() { return services_.device; }
  const Device& device() const { return services_.device; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  TweenManager& tweens() { return tweens_; }
  CoroutineRunner& coroutines() { return coroutines_; }
  // The one instance of each single-instance kind of component in this world.
  SingleInstances& singleInstances() { return singleInstances_; }

  // --- time
  const FrameClock& clock() const { return clock_; }
  double time() const { return clock_.time; }
  double realTime() const { return clock_.realTime; }
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale = 1.0f;
  // Runs one frame: tweens over the time just passed, Start of new components, Update, timed
  // sequences, deferred destruction, then a pending scene switch. `realDt` is the unscaled
  // frame time.
  void Frame(float realDt);

  // --- objects
  std::shared_ptr<GameObject> CreateObject(std::string name, GameObject* parent = nullptr);
  template <class T>
  T* AddComponent(GameObject& object);
  // Builds the template named `name` under `parent`; nullptr (logged once) when it is missing.
  GameObject* Instantiate(std::string_view templateName, GameObject* parent);
  // Takes the subtree out of the scene at once (OnDestroy runs); freed at the end of the frame.
  void Destroy(GameObject* object);
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  // The first active object carrying the tag, or nullptr.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // The same for a tag named by a constant (engine/scene/Message.h).
  GameObject* FindWithTag(Tag tag) const { return FindWithTag(tag.name); }
  std::vector<GameObject*> FindAllWithTag(Tag tag) const { return FindAllWithTag(tag.name); }
  // An object by its path from a root ("Canvas/Panel/Left"), active or not.
  GameObject* FindByPath(std::string_view path) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;

  // --- messages
  // Calls the handler of the message on every component of the object, in order.
  void Send(GameObject* target, std::string_view message, const Arg& arg = {});
  void SendToTag(std::string_view tag, std::string_view message, const Arg& arg = {});
  void SendToAllTagged(std::string_view tag, std::string_view message, const Arg& arg = {});
  using TraceSink = std::function<void(const MessageTrace&)>;
  void SetTraceSink(TraceSink sink) { trace_ = std::move(sink); }

  // --- scenes
  // Loads a scene file now, adding its objects as roots; their Starts wait for the next frame.
  bool LoadSceneAdditive(std::string_view sceneName);
  // Loads a scene file now and runs its Starts at once, as a scene switch does: for the first
  // scene of a launch, which is then fully started before the first frame.
  bool StartScene(std::string_view sceneName);
  // Replaces the current scene once activation is allowed; objects kept alive across scene
  // changes stay.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view sceneName);
  const std::string& sceneName() const { return sceneName_; }
  void MarkKeepAlive(GameObject* object);

 private:
  // The lifecycle steps, taken only by the scene's own classes: objects and components as they
  // are shown, hidden, moved and tagged, and the builder as a built tree enters the scene.
  friend class Component;
  friend class GameObject;
  friend class ObjectConstruction;
  void OnActivated(GameObject& object);    // subtree became active in the hierarchy
  void OnDeactivated(GameObject& object);  // subtree stopped being active in the hierarchy
  void AttachRoot(std::shared_ptr<GameObject> object);
  std::shared_ptr<GameObject> DetachRoot(GameObject* object);
  void IndexTag(GameObject& object, Name oldTag);
  void UnindexTag(GameObject& object);
  void QueueStart(Component& component);
  void RunPendingStarts();

  void ActivateTree(GameObject& object, std::vector<Component*>& awaken);
  void WakeReceivers(GameObject& target, Name message);
  void DestroyTree(GameObject& object);
  void CollectUpdates(GameObject& object);
  // Something that decides which components update changed (the tree, an object shown or
  // hidden, a component added, started or switched): the list is collected again next frame.
  void UpdatesChanged() { updatesChanged_ = true; }
  void SwitchScene();
  void Trace(const GameObject* receiver, std::string_view tag, std::string_view message,
             const Arg& arg, bool delivered, const char* reason);

  Services services_;
  RecordingPlatform ownPlatform_;
  std::unique_ptr<AdNetwork> ownAds_;
  std::unique_ptr<Analytics> ownAnalytics_;
  Log log_;
  // The sound service the world makes for itself when the application gives none.
  std::unique_ptr<RecordingAudioDevice> ownAudioDevice_;
  std::unique_ptr<Audio> ownAudio_;
  Random random_;
  FrameClock clock_;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  // Declared before everything that may own objects (tween callbacks can hold them): an object
  // leaves the tag index when it is freed, so the index must outlive them all.
  std::unordered_map<std::uint32_t, std::vector<GameObject*>> tagIndex_;
  // A component's sequences run only while it is active and enabled (see CoroutineRunner).
  CoroutineRunner coroutines_{clock_, [](const Component& c) { return c.IsActiveAndEnabled(); }};
  TweenManager tweens_;
  SingleInstances singleInstances_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::pair<std::weak_ptr<GameObject>, Component*>> pendingStarts_;
  std::vector<Component*> updateList_;
  bool updatesChanged_ = true;
  std::vector<std::shared_ptr<GameObject>> destroyed_;
  std::vector<GameObject*> keepAlive_;
  std::shared_ptr<SceneLoad> pendingScene_;
  std::string sceneName_;
  TraceSink trace_;
};

template <class T>
T* World::AddComponent(GameObject& object) {
  const TypeInfo* type = registry().FindType<T>();
  return type ? static_cast<T*>(object.AddComponent(*type)) : nullptr;
}

namespace detail {
template <class T>
T* FindComponentIn(const GameObject& o, bool includeInactive) {
  if (!includeInactive && !o.activeSelf()) return nullptr;
  if (T* t = o.GetComponent<T>()) return t;
  for (const auto& c : o.children())
    if (T* t = FindComponentIn<T>(*c, includeInactive)) return t;
  return nullptr;
}
}  // namespace detail

template <class T>
T* World::FindComponent(bool includeInactive) const {
  for (const auto& r : roots_)
    if (T* t = detail::FindComponentIn<T>(*r, includeInactive)) return t;
  return nullptr;
}

}  // namespace engine
