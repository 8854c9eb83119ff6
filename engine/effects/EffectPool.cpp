/*
 * Keeps one list of instances, each with its template name and a flag for being out, so that
 * effects are shown again rather than built anew. Spawn takes the first entry of the wanted name
 * that is not out, or instantiates one, then poses, shows and restarts it. Despawn clears the flag
 * and hides the object but leaves its entry in the list. Entries of destroyed objects are dropped
 * only at the next Spawn, so the queries test the handle as well as the flag.
 */
#include "engine/effects/EffectPool.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldPose.h"

namespace engine {
namespace {

// Searches depth first, an object before its children, so of two pools with the same name the
// first in that order wins.
EffectPool* FindPoolIn(GameObject& object, std::string_view name) {
  if (auto* pool = object.GetComponent<EffectPool>(); pool && pool->m_PoolName == name) return pool;
  for (const auto& child : object.children())
    if (EffectPool* pool = FindPoolIn(*child, name)) return pool;
  return nullptr;
}

// Play sets the start time to now, so a reused effect begins again at age zero, even where
// m_PlayOnAwake is off.
void RestartParticles(GameObject& object) {
  for (const auto& c : object.components())
    if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) p->Play();
  for (const auto& child : object.children()) RestartParticles(*child);
}

}  // namespace

EffectPool* EffectPool::Named(const World& world, std::string_view poolName) {
  for (const auto& root : world.roots())
    if (EffectPool* pool = FindPoolIn(*root, poolName)) return pool;
  return nullptr;
}

GameObject* EffectPool::Spawn(std::string_view templateName, const glm::vec3& position,
                              const glm::quat& rotation) {
  // Forget instances that were destroyed from outside.
  std::erase_if(entries_, [](const Entry& e) { return !e.object; });
  Entry* entry = nullptr;
  for (auto& e : entries_)
    if (!e.spawned && e.templateName == templateName) {
      entry = &e;
      break;
    }
  GameObject* instance = nullptr;
  if (entry) {
    instance = entry->object.get();
  } else {
    instance =
        world().Instantiate(m_TemplateFolder + "/" + std::string(templateName), &gameObject());
    if (!instance) return nullptr;
    entries_.push_back(Entry{std::string(templateName), ObjectRef(instance), false});
    // Taken after the push, which may move the vector's storage.
    entry = &entries_.back();
  }
  // The pose is in the world; the pool's own object may sit anywhere.
  SetWorldPosition(*instance, position);
  SetWorldRotation(*instance, rotation);
  // Set before the object is shown and told, so that an OnSpawned handler calling Despawn is not
  // turned away as already back.
  entry->spawned = true;
  instance->SetActive(true);
  RestartParticles(*instance);
  SendTo(instance, OnSpawned);
  return instance;
}

GameObject* EffectPool::Spawn(std::string_view templateName, const glm::vec3& position,
                              const glm::vec3& eulerDegrees) {
  return Spawn(templateName, position, EulerToQuat(eulerDegrees));
}

void EffectPool::Despawn(GameObject* instance) {
  Entry* entry = EntryOf(instance);
  if (!entry || !entry->spawned) return;
  entry->spawned = false;
  // An effect attached elsewhere while it played comes home.
  if (instance->parent() != &gameObject()) instance->SetParent(&gameObject());
  instance->SetActive(false);
}

bool EffectPool::IsSpawned(const GameObject* instance) const {
  const Entry* entry = EntryOf(instance);
  return entry && entry->spawned && entry->object;
}

int EffectPool::SpawnedCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const Entry& e) { return e.spawned && e.object; }));
}

int EffectPool::SpawnedCount(std::string_view templateName) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [templateName](const Entry& e) {
        return e.spawned && e.object && e.templateName == templateName;
      }));
}

EffectPool::Entry* EffectPool::EntryOf(const GameObject* instance) {
  // A destroyed instance's handle is empty, so a null argument could otherwise match its entry.
  if (!instance) return nullptr;
  for (auto& e : entries_)
    if (e.object.get() == instance) return &e;
  return nullptr;
}

const EffectPool::Entry* EffectPool::EntryOf(const GameObject* instance) const {
  return const_cast<EffectPool*>(this)->EntryOf(instance);
}

// The handle is cleared even when the pool is null or the effect is already back.
void DespawnIfSpawned(EffectPool* pool, ObjectRef& effect) {
  if (pool && pool->IsSpawned(effect.get())) pool->Despawn(effect.get());
  effect = ObjectRef();
}

}  // namespace engine
