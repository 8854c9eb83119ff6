#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// A well-mixed 32-bit hash: a particle's every random draw comes from its number, the emitter's
// seed and which draw it is.
std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// 0..1 for draw `k` of particle `index`.
float Draw(std::uint32_t seed, std::uint32_t index, std::uint32_t k) {
  return static_cast<float>(Mix(seed * 0x9e3779b9U ^ Mix(index * 8U + k)) >> 8) / 16777216.0f;
}

constexpr float kPi = 3.14159265358979f;

}  // namespace

void ParticleSystem::Awake() {
  if (m_PlayOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  startedAt_ = world().time();
}

bool ParticleSystem::IsAlive() const {
  if (!playing_) return false;
  if (m_Loop) return true;
  // Within a frame's rounding of the end, the last particle has died.
  return world().time() - startedAt_ < static_cast<double>(m_Duration + m_StartLifetime) - 1e-4;
}

bool ParticleSystem::IsAliveWithChildren(const GameObject& object) {
  for (const auto& c : object.components())
    if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()); p && p->IsAlive()) return true;
  for (const auto& child : object.children())
    if (IsAliveWithChildren(*child)) return true;
  return false;
}

void ParticleSystem::AppendParticles(std::vector<Particle>& out) const {
  if (!playing_ || !Emits()) return;
  AppendParticlesAt(world().time() - startedAt_, gameObject().WorldMatrix(), out);
}

void ParticleSystem::AppendParticlesAt(double elapsed, const glm::mat4& toWorld,
                                       std::vector<Particle>& out) const {
  const double life = m_StartLifetime;
  if (elapsed < 0.0 || life <= 0.0) return;
  // The object's scale grows its particles and their paths alike.
  const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(toWorld))));
  // The burst: numbers 0 .. m_Burst-1, all leaving at the start.
  if (elapsed < life)
    for (int i = 0; i < m_Burst; ++i)
      AppendOne(static_cast<std::uint32_t>(i), static_cast<float>(elapsed), toWorld, scale, out);
  if (m_Rate <= 0.0f) return;
  // The stream: particle k leaves at k / rate, while the emitter emits.
  const double rate = m_Rate;
  double emitEnd = elapsed;
  if (!m_Loop) emitEnd = std::min(emitEnd, static_cast<double>(m_Duration) - 1e-9);
  if (emitEnd < 0.0) return;
  const auto last = static_cast<std::int64_t>(std::floor(emitEnd * rate));
  const auto first =
      std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor((elapsed - life) * rate)));
  // A stream that has run for ages still draws only its living particles (a few lifetimes'
  // worth); numbers wrap, which only repeats the random draws after 4 billion particles.
  for (std::int64_t k = first; k <= last; ++k) {
    const double age = elapsed - static_cast<double>(k) / rate;
    if (age < 0.0 || age >= life) continue;
    AppendOne(static_cast<std::uint32_t>(k + m_Burst), static_cast<float>(age), toWorld, scale,
              out);
  }
}

void ParticleSystem::AppendOne(std::uint32_t index, float age, const glm::mat4& toWorld,
                               float scale, std::vector<Particle>& out) const {
  const auto seed = static_cast<std::uint32_t>(m_Seed);
  const float t = std::clamp(age / m_StartLifetime, 0.0f, 1.0f);
  // Where it starts: evenly within a ball of m_Radius.
  glm::vec3 start(0.0f);
  if (m_Radius > 0.0f) {
    const float z = Draw(seed, index, 0) * 2.0f - 1.0f;
    const float a = Draw(seed, index, 1) * 2.0f * kPi;
    const float r = m_Radius * std::cbrt(Draw(seed, index, 2));
    const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    start = r * glm::vec3(s * std::cos(a), s * std::sin(a), z);
  }
  // Where it flies: within m_Spread degrees of +z, evenly over that cap of the sphere.
  const float cosMax = std::cos(glm::radians(std::clamp(m_Spread, 0.0f, 180.0f)));
  const float cz = 1.0f - Draw(seed, index, 3) * (1.0f - cosMax);
  const float around = Draw(seed, index, 4) * 2.0f * kPi;
  const float sz = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
  const glm::vec3 dir(sz * std::cos(around), sz * std::sin(around), cz);
  const float speed = m_Speed * (1.0f + m_SpeedJitter * (Draw(seed, index, 5) * 2.0f - 1.0f));
  const glm::vec3 local = start + dir * speed * age;
  glm::vec3 position = glm::vec3(toWorld * glm::vec4(local, 1.0f));
  position.y -= 0.5f * m_Gravity * age * age;
  Color color = Lerp(m_StartColor, m_EndColor, t);
  if (m_FadeIn > 0.0f && t < m_FadeIn) color.a *= t / m_FadeIn;
  const float turn = Draw(seed, index, 6) * 2.0f * kPi;
  const float spin = glm::radians(m_Spin) * (Draw(seed, index, 7) < 0.5f ? -1.0f : 1.0f);
  out.push_back(
      {position, (m_StartSize + (m_EndSize - m_StartSize) * t) * scale, turn + spin * age, color});
}

}  // namespace engine
