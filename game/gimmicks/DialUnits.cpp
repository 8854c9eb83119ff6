/*
 * Runs the turning code units: a press moves a position or records a turn, a short rotation plays,
 * and InputMatches compares the result with the answer. Step dials and levers write their
 * positions into GameState at the press, before the part has moved, while the combination dial and
 * the crank keep their entries in the unit. The dials turn through StepDialTurn, which Update must
 * advance and which holds the shared onMoveLock; the crank and the levers use tweens and a busy
 * flag of their own.
 */
#include "game/gimmicks/DialUnits.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/ObjectTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"

namespace game {
namespace {

constexpr UnitTraits kSingleHint{HintForm::Single};

// A tween turning a part in world space to the Euler angles given.
engine::TweenerPtr WorldRotateTweener(engine::GameObject& part, const glm::vec3& to, float seconds,
                                      engine::RotateMode mode) {
  // The lambdas hold a plain pointer, so the tween must not outlive the part; callers create it on
  // that same part.
  engine::GameObject* o = &part;
  return engine::TweenRotation([o] { return WorldRotation(*o); },
                               [o](const glm::quat& q) { SetWorldRotation(*o, q); }, to, seconds,
                               mode);
}

}  // namespace

// ---- step dials, clock hands and the cat dial ----

StepDialUnit::StepDialUnit(const StepDialVariant& v)
    : UnitShikake(v.traits),
      m_Ango(static_cast<std::size_t>(v.dials), 0),
      m_KaitenKakudo(v.angles.begin(), v.angles.end()),
      variant_(v) {
  if (v.catDial) m_HintNoList = {0};
}

void StepDialUnit::Create() {
  // The dials are left as the room holds them: the room keeps their pose between screens.
  m_DialObj.clear();
  // One entry is added per dial in path order, so an index here is also the index into the
  // position array.
  for (int i = 0; i < variant_.dials; ++i)
    m_DialObj.emplace_back(FindPart(this->*kPathFields[i], variant_.partsUnderTag ? m_Tag : ""));
}

// A unit destroyed in mid-turn gets no more updates, so the move lock has to be released here.
void StepDialUnit::Destroyed() {
  m_Turn.Abandon(State());
}

void StepDialUnit::OnPress(int number) {
  const int dial = number - 1;
  if (dial < 0 || dial >= variant_.dials || m_Turn.m_OnKaiten || m_KaitenKakudo.empty()) return;
  PlayTapSound();
  std::span<int> positions = variant_.positions(State());
  // A reference into the game state's array, so the assignment below stores the new position at
  // once. The old angle has to be read first. With eight steps of -45 degrees, a press at step 7
  // stores step 0 and turns from -315 to 0, which LerpAngle plays as one more 45 degree step.
  int& step = positions[static_cast<std::size_t>(dial)];
  const float from = StepAngle(m_KaitenKakudo, step);
  step = NextStep(step, m_KaitenKakudo.size());
  const float to = StepAngle(m_KaitenKakudo, step);
  m_Turn.Begin(m_DialObj[static_cast<std::size_t>(dial)].get(), Type, dial, from, to, State());
}

void StepDialUnit::Update() {
  m_Turn.Advance(world().deltaTime(), State());
}

bool StepDialUnit::InputMatches() const {
  std::span<const int> positions = variant_.positions(State());
  if (!variant_.catDial)
    return SamePlaces(positions, m_Ango, static_cast<std::size_t>(variant_.dials));
  const auto& drawn = State().shikakeNekoDial;
  for (std::size_t i = 0; i < drawn.size() && i < positions.size(); ++i) {
    // Opposite positions both count: a drawn 2 is met by position 2 (90 degrees) or 6 (270
    // degrees).
    const int p = positions[i];
    const int a = drawn[i];
    // Positions 0 and 4 never match: a drawn value is 1 to 3.
    if (a < 1 || a > 3 || (p != a && p != a + 4)) return false;
  }
  return true;
}

// ---- combination dial ----

UnitShikakeKinkoDial::UnitShikakeKinkoDial() : UnitShikake(kTraits) {}

const UnitTraits UnitShikakeKinkoDial::kTraits{HintForm::List, false, true};

void UnitShikakeKinkoDial::Describe(engine::TypeBuilder<UnitShikakeKinkoDial>& b) {
  using U = UnitShikakeKinkoDial;
  DescribeFrame(b, kTraits);
  b.Field("m_DialPass", &U::m_DialPass)
      .Field("m_Kaito", &U::m_Kaito)
      .Field("m_Memori", &U::m_Memori)
      .Enum("Type", &U::Type, kAxisNames)
      .Field("m_KaitenKakudo", &U::m_KaitenKakudo)
      .Field("m_GuideColorOn", &U::m_GuideColorOn)
      .Field("m_GuideColorOff", &U::m_GuideColorOff);
  DescribeDirections(b, false);
}

// Unlike the step dials, this dial starts again from step 0 with an upright part and no entries.
// ClearCode comes last because it redraws the guide, which needs the images found and the table
// sized.
void UnitShikakeKinkoDial::Create() {
  m_DialObj = FindPart(m_DialPass);
  if (m_DialObj) m_DialObj->localRotation = glm::quat(1, 0, 0, 0);
  m_DialNumber = 0;
  m_AngoTBL.assign(m_Kaito.size(), kEmpty);
  guide_.Find(gameObject(), m_Kaito.size());
  ClearCode();
}

void UnitShikakeKinkoDial::Destroyed() {
  m_Turn.Abandon(State());
}

// Forgetting the direction lets the next press start a turn in either direction without counting
// as a reversal. When OnPress itself clears, it then sets the direction to that of the current
// press, so that press already begins the new attempt.
void UnitShikakeKinkoDial::ClearCode() {
  std::fill(m_AngoTBL.begin(), m_AngoTBL.end(), kEmpty);
  m_AngoIndex = 0;
  m_BeforeChar = kClear;
  DrawGuide();
}

void UnitShikakeKinkoDial::DrawGuide() {
  guide_.Draw([this](std::size_t i) { return i < m_AngoTBL.size() && m_AngoTBL[i] != kEmpty; },
              m_GuideColorOn, m_GuideColorOff);
}

std::string UnitShikakeKinkoDial::Mark(int step) const {
  return step >= 0 && static_cast<std::size_t>(step) < m_Memori.size()
             ? m_Memori[static_cast<std::size_t>(step)]
             : std::string();
}

// With the default marks and the answer R3, L8, R2, the presses are R R, L L L, R R. The first L
// records R3, since the dial stood on mark 3; the first R after the L turns records L8 and brings
// the dial to mark 1; the next R reaches mark 2 and fills the last place.
void UnitShikakeKinkoDial::OnPress(int number) {
  if (number != kLeft && number != kRight) return;
  if (m_Turn.m_OnKaiten || m_KaitenKakudo.empty() || m_Kaito.empty()) return;
  PlayTapSound();
  const std::string d = number == kRight ? "R" : "L";
  if (m_BeforeChar == kClear) m_BeforeChar = d;
  const int steps = static_cast<int>(m_KaitenKakudo.size());
  const int p = m_DialNumber;
  const float from = StepAngle(m_KaitenKakudo, p);
  // Wraps both ways: with eight steps, R from 7 gives 0 and L from 0 gives 7.
  const int next = d == "R" ? (p + 1 >= steps ? 0 : p + 1) : (p - 1 < 0 ? steps - 1 : p - 1);
  m_DialNumber = next;
  const float to = StepAngle(m_KaitenKakudo, next);

  const auto last = m_Kaito.size() - 1;
  if (static_cast<std::size_t>(m_AngoIndex) == last) {
    // The last entry counts where the dial stands now, whatever the direction before.
    const std::string entry = d + Mark(next);
    // Marks passed on the way are ignored while the last place is empty. Once it has matched,
    // turning on to another mark clears the whole code.
    if (entry == m_Kaito[last])
      m_AngoTBL[last] = entry;
    else if (m_AngoTBL[last] != kEmpty)
      ClearCode();
  } else if (d != m_BeforeChar && HintGatePasses()) {
    // A reversal records where the previous turn stopped.
    const std::string entry = m_BeforeChar + Mark(p);
    const auto index = static_cast<std::size_t>(m_AngoIndex);
    if (entry == m_Kaito[index]) {
      m_AngoTBL[index] = entry;
      ++m_AngoIndex;
    } else {
      ClearCode();
    }
  }
  m_BeforeChar = d;
  m_Turn.Begin(m_DialObj.get(), Type, 0, from, to, State());
}

void UnitShikakeKinkoDial::Update() {
  // A newly matched entry lights up only when the dial comes to rest; ClearCode redraws at once.
  if (m_Turn.Advance(world().deltaTime(), State())) DrawGuide();
}

bool UnitShikakeKinkoDial::InputMatches() const {
  return m_AngoTBL == m_Kaito;
}

// ---- crank handle ----

UnitShikakeCrankHandle::UnitShikakeCrankHandle() : UnitShikake(kSingleHint) {}

void UnitShikakeCrankHandle::Describe(engine::TypeBuilder<UnitShikakeCrankHandle>& b) {
  using U = UnitShikakeCrankHandle;
  DescribeFrame(b, kSingleHint);
  b.Field("m_HandlePass", &U::m_HandlePass)
      .Field("m_Kaito", &U::m_Kaito)
      .Enum("Type", &U::Type, kAxisNames);
  DescribeDirections(b, false);
}

void UnitShikakeCrankHandle::Create() {
  handle_ = FindPart(m_HandlePass);
  buffer_.Reset(m_Kaito.size(), 0);
}

void UnitShikakeCrankHandle::OnPress(int number) {
  if ((number != kLeft && number != kRight) || m_OnTurn) return;
  const int value = number == kLeft ? CONST_LEFT : CONST_RIGHT;
  // The crank has its own sound, on the unit's object, instead of the tap sound.
  if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
  // Without a handle part there is no tween to wait for, so the turn is recorded at once and the
  // busy flag stays unset.
  engine::GameObject* handle = handle_.get();
  if (!handle) {
    buffer_.Shift(value);
    return;
  }
  m_OnTurn = true;
  const engine::ObjectRef self(&gameObject());
  // The target is a full turn away and ends in the starting pose, so the rotation must be allowed
  // past 360 degrees to be seen at all. The value enters the buffer only when the turn completes.
  engine::NewTweenOn(*handle, engine::ObjectProperty::LocalRotation)
      .Append(WorldRotateTweener(*handle, AxisEuler(Type, number == kLeft ? -360.0f : 360.0f),
                                 kTurnSeconds, engine::RotateMode::Beyond360))
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, self, value] {
        // The tween belongs to the handle, so the unit may be gone by now; its members are touched
        // only if its object still exists.
        if (!self) return;
        buffer_.Shift(value);
        m_OnTurn = false;
      });
}

bool UnitShikakeCrankHandle::InputMatches() const {
  return SamePlaces(buffer_.values(), m_Kaito, m_Kaito.size());
}

// The default answer is five zeros, the same value Create fills the buffer with, so an unauthored
// answer would match before any turn.
const char* UnitShikakeCrankHandle::AnswerMetByNothing() const {
  return MetByEmptyInput(m_Kaito.size(), m_Kaito, m_Kaito.size()) ? "m_Kaito" : nullptr;
}

// ---- lever switches ----

SwitchUnit::SwitchUnit(const SwitchVariant& v)
    : UnitShikake(kSingleHint), m_Ango(static_cast<std::size_t>(v.levers), 0), variant_(v) {}

void SwitchUnit::Create() {
  // Indexed by lever state: 0 and 2 are both upright, 1 is -35 degrees and 3 is +35 degrees about
  // the axis.
  m_ButtonRotate = {glm::vec3(0.0f), AxisEuler(Type, -kAngle), glm::vec3(0.0f),
                    AxisEuler(Type, kAngle)};
  levers_.clear();
  for (int i = 0; i < variant_.levers; ++i) levers_.emplace_back(FindPart(this->*kPathFields[i]));
}

void SwitchUnit::OnPress(int number) {
  const int lever = number - 1;
  if (lever < 0 || lever >= variant_.levers || m_OnButton) return;
  PlayTapSound();
  int& state = variant_.positions(State())[static_cast<std::size_t>(lever)];
  // Runs 0, 1, 2, 3 and back to 0.
  state = state + 1 > SWITCH_DOWN ? SWITCH_NEUTRAL : state + 1;
  engine::GameObject* part = levers_[static_cast<std::size_t>(lever)].get();
  // The state has already moved on. Leaving before the flag is set matters, because only the
  // tween's completion clears it. That one flag blocks presses on all levers while one moves.
  if (!part) return;
  m_OnButton = true;
  const engine::ObjectRef self(&gameObject());
  engine::NewTweenOn(*part, engine::ObjectProperty::LocalRotation)
      .Append(WorldRotateTweener(*part, m_ButtonRotate[static_cast<std::size_t>(state)],
                                 kMoveSeconds, engine::RotateMode::Shortest))
      .OnComplete([this, self] {
        if (self) m_OnButton = false;
      });
}

bool SwitchUnit::InputMatches() const {
  return SamePlaces(variant_.positions(State()), m_Ango, static_cast<std::size_t>(variant_.levers));
}

}  // namespace game
