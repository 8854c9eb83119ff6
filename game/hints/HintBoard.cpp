/*
 * Shows a hint or its answer over the game view and puts the view back on closing. Both boards
 * take the same course: Start notes the input lock and the camera, switches off the item slot,
 * instantiates the numbered template as a child and records the view, and CloseProc undoes this
 * and destroys the board. The number travels through the shared game state: the hint board writes
 * hintNo and the answer board reads it. The camera has to be noted before the template exists,
 * because its pages may move it.
 */
#include "game/hints/HintBoard.h"

#include <string>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/hints/HintMessages.h"
#include "game/items/ItemMessages.h"
#include "game/ui/UIMessages.h"

namespace game {

const std::vector<HintScreenRule>& HintScreenRules() {
  // For example {460, 6, {17, 18, 19, 20}} counts on screen 460 once event 6 is raised; with 17
  // raised and 18 not, it gives hint 18.
  static const std::vector<HintScreenRule> rules = {
      {140, -1, {14, 15}},     {321, -1, {23, 25}},        {566, -1, {34, 35}}, {471, -1, {45, 46}},
      {421, -1, {48, 49, 50}}, {460, 6, {17, 18, 19, 20}}, {135, 72, {57}},
  };
  return rules;
}

namespace {

// Records the view in the analytics, and marks it seen the first time.
void RecordView(engine::World& world, const char* watch, const char* again, const char* key, int no,
                std::array<bool, Const::kHintCount>& seen, bool isHint) {
  world.analytics().Record({watch, {{key, no}}});
  // A number outside the seen array is still reported above, but must not be used as an index into
  // it.
  if (no < 0 || no >= Const::kHintCount) return;
  if (seen[static_cast<std::size_t>(no)]) {
    world.analytics().Record({again, {{key, no}}});
    return;
  }
  GameState& gs = ApplicationController::Shared();
  if (isHint)
    gs.SaveHintInfoProc(world.store(), no);
  else
    gs.SaveAnswerInfoProc(world.store(), no);
}

// The input lock as the board found it, unless the move that held it has ended meanwhile and
// freed the input: a lock nobody holds any more would keep the screen locked for good.
void RestoreLock(bool lockBefore) {
  GameState& gs = ApplicationController::Shared();
  // Found locked and still locked stays locked; found locked but freed since stays free; found
  // free ends free, whatever was set in between.
  gs.onMoveLock = lockBefore && gs.onMoveLock;
}

}  // namespace

CameraSnapshot CameraSnapshot::Take(const engine::World& world) {
  CameraSnapshot s;
  engine::Camera* camera = engine::Camera::Main(world);
  // With no main camera, taken stays false and Restore does nothing.
  if (!camera) return s;
  const engine::GameObject& o = camera->gameObject();
  s.taken = true;
  s.position = o.localPosition;
  s.rotation = o.localRotation;
  s.euler = o.localEulerAngles();
  s.fieldOfView = camera->m_FieldOfView;
  return s;
}

void CameraSnapshot::Restore(const engine::World& world) const {
  engine::Camera* camera = engine::Camera::Main(world);
  // Without this test a snapshot never taken would send the camera to its default values, position
  // zero and field of view 60.
  if (!taken || !camera) return;
  engine::GameObject& o = camera->gameObject();
  o.localPosition = position;
  o.localRotation = rotation;
  camera->m_FieldOfView = fieldOfView;
}

// ------------------------------------------------------------------ hint board

void HintBoard::Describe(engine::TypeBuilder<HintBoard>& b) {
  b.Field("m_HintJunbanNo", &HintBoard::m_HintJunbanNo);
  b.Handler(msgs::CloseProc, &HintBoard::CloseProc);
}

int HintBoard::ChooseHint(const std::vector<int>& order, int screen, const GameState& gs) {
  // Hint 0 is the result when events 0 and 77 are both raised, or when the list holds no event
  // still to be raised, unless a screen rule below replaces it.
  int hint = 0;
  if (!(IsEventOn(gs, 0) && IsEventOn(gs, 77))) {
    for (int n : order) {
      // An entry outside the event table names no puzzle (the checker reports it).
      if (n < 0 || n >= Const::kEventCount) continue;
      if (!IsEventOn(gs, n)) {
        hint = n;
        break;
      }
    }
  }
  // The rules are tried even when the list was skipped, and a match wins over it. With the order
  // 3, 5, 9 and only 3 raised the list gives 5, but on screen 140 with 14 raised and 15 not, the
  // result is 15. A rule whose events are all raised lets the search go on.
  for (const HintScreenRule& rule : HintScreenRules()) {
    if (rule.screen != screen) continue;
    if (rule.conditionEvent >= 0 && !IsEventOn(gs, rule.conditionEvent)) continue;
    for (int e : rule.events)
      if (!IsEventOn(gs, e)) return e;
  }
  return hint;
}

void HintBoard::Start() {
  GameState& gs = ApplicationController::Shared();
  lockBefore_ = gs.onMoveLock;
  SendToTag(tags::UIController, msgs::DispHintUI);
  SendToTag(tags::ItemController, msgs::SetActiveItemSlot, false);
  camera_ = CameraSnapshot::Take(world());
  m_CameraPos = camera_.position;
  m_CameraRotate = camera_.euler;
  m_CameraFOV = camera_.fieldOfView;

  // The developer's choice (the script command "hint N") serves this board only: taken here.
  const int asked = std::exchange(gs.developerHintNo, -1);
  // A number from 0 up is taken as it stands, without regard to the events; a negative one means
  // nothing was asked.
  m_HintNo = asked >= 0 ? asked : ChooseHint(m_HintJunbanNo, gs.nowScreenNo, gs);
  gs.hintNo = m_HintNo;
  engine::GameObject* hint =
      world().Instantiate("Hint/Hint" + std::to_string(m_HintNo), &gameObject());
  if (!hint) {
    // The missing template is logged; the board goes as if closed, leaving nothing behind.
    CloseProc();
    return;
  }
  hint->localPosition = glm::vec3(0.0f);
  m_HintObj = engine::ObjectRef(hint);
  RecordView(world(), "hint_watch", "hint_watch_hukusu", "hint_no", m_HintNo, gs.hintInfo, true);
}

void HintBoard::CloseProc() {
  // A second request would send the messages and destroy the board again.
  if (closed_) return;
  closed_ = true;
  // The hint is asked to restore the room before the board is destroyed. When Start found no
  // template the reference is empty and there is nothing to restore.
  if (m_HintObj) SendTo(m_HintObj.get(), msgs::SetRestoreObject);
  SendToTag(tags::UIController, msgs::UnDispHintUI);
  SendToTag(tags::ItemController, msgs::SetActiveItemSlot, true);
  camera_.Restore(world());
  RestoreLock(lockBefore_);
  world().Destroy(&gameObject());
}

// ------------------------------------------------------------------ answer board

void AnswerBoard::Describe(engine::TypeBuilder<AnswerBoard>& b) {
  b.Handler(msgs::CloseProc, &AnswerBoard::CloseProc);
}

void AnswerBoard::Start() {
  GameState& gs = ApplicationController::Shared();
  lockBefore_ = gs.onMoveLock;
  SendToTag(tags::UIController, msgs::DispHintUI);
  SendToTag(tags::ItemController, msgs::SetActiveItemSlot, false);
  camera_ = CameraSnapshot::Take(world());
  m_CameraPos = camera_.position;
  m_CameraRotate = camera_.euler;
  m_CameraFOV = camera_.fieldOfView;

  engine::GameObject* answer =
      world().Instantiate("Answer/Answer" + std::to_string(gs.hintNo), &gameObject());
  if (!answer) {
    // Undoes the steps above at once; the return keeps a null answer from being used and a view
    // nobody saw from being recorded.
    CloseProc();
    return;
  }
  answer->localPosition = glm::vec3(0.0f);
  RecordView(world(), "answer_watch", "answer_watch_hukusu", "answer_no", gs.hintNo, gs.answerInfo,
             false);
}

// Sends no SetRestoreObject, unlike the hint board: an answer restores the room itself before it
// asks for this.
void AnswerBoard::CloseProc() {
  if (closed_) return;
  closed_ = true;
  SendToTag(tags::UIController, msgs::UnDispHintUI);
  SendToTag(tags::ItemController, msgs::SetActiveItemSlot, true);
  camera_.Restore(world());
  RestoreLock(lockBefore_);
  world().Destroy(&gameObject());
}

}  // namespace game
