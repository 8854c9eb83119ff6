#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Message.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

class World;

// Sent to an effect's own object each time the pool hands it out (new or reused).
inline constexpr Msg<> OnSpawned{"OnSpawned"};

// A named pool of effect instances. An effect is spawned by its template's name (the template
// "<m_TemplateFolder>/<name>") at a world position and rotation, under the pool's object; when
// it is despawned it is hidden and kept, and the next spawn of the same name takes it again.
// The pool owns its instances: a holder keeps only a handle, and asks IsSpawned before it
// despawns, since the effect may have returned itself meanwhile.
class EffectPool : public Component {
 public:
  std::string m_PoolName = "Effect";
  std::string m_TemplateFolder = "Effect";

  static void Describe(TypeBuilder<EffectPool>& b) {
    b.Field("m_PoolName", &EffectPool::m_PoolName)
        .Field("m_TemplateFolder", &EffectPool::m_TemplateFolder);
  }

  // The pool of that name in the world, shown or not; nullptr when there is none.
  static EffectPool* Named(const World& world, std::string_view poolName);

  // Shows an instance of the template at the pose, restarts its particle systems and sends it
  // OnSpawned. nullptr (logged once) when the template is missing.
  GameObject* Spawn(std::string_view templateName, const glm::vec3& position,
                    const glm::quat& rotation);
  GameObject* Spawn(std::string_view templateName, const glm::vec3& position,
                    const glm::vec3& eulerDegrees);
  // Returns an instance to the pool; anything the pool did not hand out, or has back already,
  // is left alone.
  void Despawn(GameObject* instance);
  bool IsSpawned(const GameObject* instance) const;
  // Instances out of the pool: all, or those of one template.
  int SpawnedCount() const;
  int SpawnedCount(std::string_view templateName) const;

 private:
  struct Entry {
    std::string templateName;
    ObjectRef object;
    bool spawned = false;
  };
  Entry* EntryOf(const GameObject* instance);
  const Entry* EntryOf(const GameObject* instance) const;
  std::vector<Entry> entries_;
};

// Despawns the effect of a holder's handle if its pool still has it out, and clears the handle.
void DespawnIfSpawned(EffectPool* pool, ObjectRef& effect);

}  // namespace engine
