#include <array>

#include "engine/animation/ObjectTweens.h"
#include "engine/animation/PoseTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Coroutine.h"
#include "game/room/RoomChainTweens.h"
#include "game/room/RoomController.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomStoryMessages.h"

namespace game::room {
namespace {

// The events of jewels 1 to 5 in the board, raised by whoever sends "SetBoardJewel<n>".
constexpr std::array<int, 5> kBoardJewelEvents{64, 65, 66, 67, 79};
// All five are in: the board is complete.
constexpr int kEventBoardComplete = 68;

constexpr float kDoorSlideOpenY = -1.488f;
constexpr glm::vec3 kDoorOpenEuler{0.0f, -110.0f, 0.0f};

}  // namespace

void RoomController::DescribeEscapeSteps(engine::TypeBuilder<RoomController>& b) {
  using R = RoomController;
  b.Handler(msgs::SetBoardJewel1, &R::SetBoardJewel1)
      .Handler(msgs::SetBoardJewel2, &R::SetBoardJewel2)
      .Handler(msgs::SetBoardJewel3, &R::SetBoardJewel3)
      .Handler(msgs::SetBoardJewel4, &R::SetBoardJewel4)
      .Handler(msgs::SetBoardJewel5, &R::SetBoardJewel5)
      .Handler(msgs::CheckSetAllJewel, &R::CheckSetAllJewel)
      .Handler(msgs::UseLastKey, &R::UseLastKey)
      .Handler(msgs::OpenDoorSlide, &R::OpenDoorSlide)
      .Handler(msgs::EscapeRoom, &R::EscapeRoom);
}

void RoomController::SetBoardJewel1() {
  SetBoardJewel(1);
}
void RoomController::SetBoardJewel2() {
  SetBoardJewel(2);
}
void RoomController::SetBoardJewel3() {
  SetBoardJewel(3);
}
void RoomController::SetBoardJewel4() {
  SetBoardJewel(4);
}
void RoomController::SetBoardJewel5() {
  SetBoardJewel(5);
}

// Jewel n (1 to 5) goes into the board; its sender has raised its event, so the check sees it.
void RoomController::SetBoardJewel(int n) {
  SendToTag(tags::AudioMixerController, msgs::PlayOpenBoxSound);
  engine::SetActive(m_SetBoardJewelObj[static_cast<std::size_t>(n - 1)], true);
  CheckSetAllJewel();
}

// With all five jewels in, a short cinema leads to the view where the last key comes out. It
// plays once: a board already complete does not replay it. The cinema ends as the view moves
// on, so the player is never left without controls, whatever that screen authors.
void RoomController::CheckSetAllJewel() {
  if (EventOn(kEventBoardComplete)) return;
  for (int eventNo : kBoardJewelEvents)
    if (!EventOn(eventNo)) return;
  SendToTag(tags::UIController, msgs::StartCinema);
  RaiseEvent(kEventBoardComplete);
  StartCoroutine([](RoomController* self) -> engine::Co {
    co_await engine::WaitSeconds{1.0f};
    self->SendToTag(tags::UIController, msgs::EndCinema);
    self->GoToScreen(366);
  }(this));
}

void RoomController::UseLastKey() {
  engine::SetActive(m_AnimeItemLastKey, true);
  if (m_AnimeItemLastKey) SendTo(m_AnimeItemLastKey.get(), msgs::AnimeKey);
}

// The door's sliding plate drops (0.8 s) and, a second later, the view moves to the buttons it
// uncovered. The sender has raised the plate's event.
void RoomController::OpenDoorSlide() {
  SendToTag(tags::AudioMixerController, msgs::PlayOpenDoorShikakeSound);
  engine::NewTweenOn(gameObject())
      .Append(PartOrWait(m_DoorSlideObj, 0.8f,
                         [](engine::GameObject& plate) {
                           return engine::LocalMoveYTweener(plate, kDoorSlideOpenY, 0.8f);
                         }))
      .OnComplete([this] { MoveScreen(235, 1.0f); });
}

// The door swings open in a flash of light (1.5 s) and the game is cleared. The controls go
// away as the door starts to turn, so nothing else can be started before the clear view.
void RoomController::EscapeRoom() {
  engine::SetActive(m_FlashRoomObj, true);
  SendToTag(tags::UIController, msgs::UnDispMenuButton);
  SendToTag(tags::PanelWall, msgs::UnDispMoveButton);
  SendToTag(tags::ItemController, msgs::SetActiveItemSlot, false);
  SendToTag(tags::AudioMixerController, msgs::PlayOpenDoorSound);
  engine::NewTweenOn(gameObject())
      .Append(PartOrWait(m_DoorObj, 1.5f,
                         [](engine::GameObject& door) {
                           return engine::WorldRotateTweener(door, kDoorOpenEuler, 1.5f);
                         }))
      .OnComplete([this] { SendToTag(tags::UIController, msgs::DispGameClear); });
}

}  // namespace game::room
