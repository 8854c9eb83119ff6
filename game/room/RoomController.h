#pragma once

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/TweenRef.h"
#include "game/hints/HintFlags.h"

namespace engine {
class EffectPool;
class ScreenTransition;
}  // namespace engine

namespace game::room {

// A model that shows an item after it was placed in the room, and the event that records the
// placing (0: the set-up leaves the model alone).
struct SetItemInfo {
  int eventNo = 0;
  engine::ObjectRef setItemObj;
  static void DescribeFields(engine::RecordFields<SetItemInfo>& f) {
    f.Field("eventNo", &SetItemInfo::eventNo).Field("setItemObj", &SetItemInfo::setItemObj);
  }
};

// The room's root (tag "RoomController"): the one owner of the room's movable and switchable
// parts. At creation it finds them by path and records their rest poses; "SetRoom" brings every
// one into the state the saved events and item states describe; and it plays the story's
// steps, chain by chain. The steps live in files by chain (RoomShopSteps.cpp,
// RoomTunnelSteps.cpp, RoomOreSteps.cpp, RoomEscapeSteps.cpp), the set-up and restore in
// RoomController.cpp, the services other subsystems call while playing in
// RoomDisplayServices.cpp.
class RoomController : public engine::Component, public HintFlagSource {
 public:
  // Safe lamp colours.
  static constexpr engine::Color CONST_OFF_KINKO_LAMP = engine::Color::FromRGBA8(231, 29, 54, 255);
  static constexpr engine::Color CONST_ON_KINKO_LAMP = engine::Color::FromRGBA8(29, 231, 93, 255);
  static constexpr engine::Color CONST_ALERT_KINKO_LAMP = engine::Color::FromRGBA8(75, 14, 22, 255);

  // Authored.
  std::vector<engine::ObjectRef> m_GetItemObj;  // by item number; entries may be empty
  std::vector<SetItemInfo> setItemInfo;

  // The star-pearl sparkle is shown: the hint pages read it to put the room back.
  bool m_OnEFF_ShinyStarPear = false;

  static void Describe(engine::TypeBuilder<RoomController>& b);
  void Awake() override;
  // Every part the room finds by path below its root: its handle in `self` (nullptr when `self`
  // is), its path and the field it fills. The content checker reads the paths alone.
  using PartVisitor = std::function<void(engine::ObjectRef* ref, const std::string& path,
                                         const std::string& field)>;
  static void ForEachPart(RoomController* self, const PartVisitor& visit);
  void Update() override;
  // "m_OnEFF_ShinyStarPear", for the hint and answer pages that put the star-pearl sparkle back.
  std::optional<int> HintFlag(std::string_view name) const override;

  // ---- Set-up and restore (RoomController.cpp) ----
  void SetRoom();
  void SetClearObject();
  void SetItem();
  void SetEffect();
  void SetHikidashiObject();
  void SetHirakiObject();
  void SetGameCamera();
  void SetFlashRoom();
  void SetObject();
  void SetCharacter();
  void SetKinkoDiaUgokuDai();
  void SetPosOpenAttacheCase();
  void InitProc() {}

  // ---- Display services and the safe lamp (RoomDisplayServices.cpp) ----
  void UnDispGetItemObj(int item);
  void DispSetItemObj(int eventNo);
  void UnDispSetItemObj(int eventNo);
  void KinkoDiaOiteiru();
  void KinkoDiaNashi();
  void StartKinkoAlert();
  void StopKinkoAlert();

 private:
  // Shared by the set-up and the display services.
  void SetKinkoLamp(const engine::Color& color);

 public:
  // ---- The shop (RoomShopSteps.cpp) ----
  void OpenHondanaGate();
  void UnlockAttacheCase();
  void OpenAttacheCase();
  void OpenTorikagoHatch();
  void SetIsu();
  void OpenDialHakoFuta();
  void OpenKinko();
  void SetBigDiamond();
  void SetBigDiamondNisemono();
  void TurnPendanto();
  void ModosuPendanto();
  void SetItemToriOkimono1();
  void SetItemToriOkimono2();
  void SetItemToriOkimono3();
  void SetItemToriOkimono4();
  void AgeruToriDaiza();
  void DispEffShinyStarPearl();
  void UnDispEffShinyStarPearl();
  void DispEffShinyStarPearlForHint();
  void UnDispEffShinyStarPearlForHint();
  void DispEffTeaSteam();
  void UnDispEffTeaSteam();

  // ---- The tunnel, the cart and the ladder (RoomTunnelSteps.cpp) ----
  void DispEffKanetsuFire();
  void HoruTsutiYama();
  void SetTorokkoSharin();
  void SetTorokkoBolt();
  void MoveTorokko();
  void EndTorokkoTransition();
  void StartShopToKodoTransition();
  void EndShopToKodoTransition();
  void StartKodoToShopTransition();
  void EndKodoToShopTransition();
  void EndTransitionNoCallback();

  // ---- The ores, the working stand, the furnace and the lamp key (RoomOreSteps.cpp) ----
  void UsePickelForRuby();
  void UsePickelForPeri();
  void UsePickelForRock();
  void DispEffRockHit();
  void DispEffRockHitForPeri();
  void DispEffRockHitForRock();
  void GetRubyKoseki();
  void GetPeri();
  void GetRock();
  void KakoKoseki();
  void KakoKosekiPeri();
  void KakoRock();
  void SetPosKobutsuHammer1();
  void SetPosKobutsuHammer2();
  void SetPosKobutsuHammer3();
  void ResetPosKobutsuHammer();
  void DispEffRepair();
  void UnDispGetItemJewel3Kanetsumae();
  void UnDispGetItemJewel4();
  void UnDispKakoDaiRock();
  void SetJewel3();
  void SetJewel2();
  void SetRock();
  void HeatJewel3();
  void HeatJewel2();
  void HeatRock();
  void OpenKanetsuHatchForJewel3();
  void OpenKanetsuHatchForJewel2();
  void OpenKanetsuHatchForRock();
  void DispEffHeatFire();
  void DispEffHeatJewelStar();
  void GetJewel2Heat();
  void HoruKozanTsutiYama();
  void UseLampKey();

  // ---- The jewel board, the last key and the escape (RoomEscapeSteps.cpp) ----
  void SetBoardJewel1();
  void SetBoardJewel2();
  void SetBoardJewel3();
  void SetBoardJewel4();
  void SetBoardJewel5();
  void CheckSetAllJewel();
  void UseLastKey();
  void OpenDoorSlide();
  void EscapeRoom();

  // The current cut-off of the main camera's transition effect.
  float cutoff = 0.0f;

  // For tests and the hint pages: the effects the room holds.
  const engine::ObjectRef& starPearlEffect() const { return effShinyStarPearl_; }
  const std::array<engine::ObjectRef, 2>& teaSteamEffects() const { return effTeaSteam_; }

 private:
  // Each chain file registers its own handlers.
  static void DescribeSetUp(engine::TypeBuilder<RoomController>& b);
  static void DescribeDisplayServices(engine::TypeBuilder<RoomController>& b);
  static void DescribeShopSteps(engine::TypeBuilder<RoomController>& b);
  static void DescribeTunnelSteps(engine::TypeBuilder<RoomController>& b);
  static void DescribeOreSteps(engine::TypeBuilder<RoomController>& b);
  static void DescribeEscapeSteps(engine::TypeBuilder<RoomController>& b);

  // Shared by every chain (RoomController.cpp).
  // Waits `seconds` of game time, then moves the view to `screen` ("OnScreenButton" to the
  // panel).
  void MoveScreen(int screen, float seconds);
  void GoToScreen(int screen);
  void RaiseEvent(int eventNo);
  bool EventOn(int eventNo) const;
  // The room's effect pool; nullptr (logged once) when the scene has none.
  engine::EffectPool* Effects();
  // Spawns the template at a world position and rotation; an empty handle when it cannot.
  engine::ObjectRef SpawnEffect(const char* templateName, const glm::vec3& position,
                                const glm::vec3& eulerDegrees);
  // The main camera's transition effect; nullptr when the camera has none.
  engine::ScreenTransition* Transition();
  // Stops every step still playing (its waits, its tweens on the room, a cover or uncover), so
  // that a room rebuilt mid-chain (the title or a new game reached while a step plays) is not
  // moved or sent to another screen afterwards.
  void StopSteps();

  // ---- Parts found by path at creation (RoomController.cpp) ----
  engine::ObjectRef m_ItemCameraGrp;
  engine::ObjectRef m_KurayamiCameraGrp;
  engine::ObjectRef m_KurayamiBGObj;
  engine::ObjectRef m_FlashRoomObj;
  engine::ObjectRef m_HondanaGateObj;
  engine::ObjectRef m_AttacheCaseObj;
  engine::ObjectRef m_AnimeAttacheCaseKeyObj;
  engine::ObjectRef m_AttacheCaseFutaObj;
  engine::ObjectRef m_AttacheCaseLockObj;
  engine::ObjectRef m_TorikagoHatchObj;
  engine::ObjectRef m_SetItemIsuObj;
  engine::ObjectRef m_IsuMarkObj;
  engine::ObjectRef m_DialHakoFutaObj;
  std::array<engine::ObjectRef, 6> m_DialHakoDialObj;
  engine::ObjectRef m_KinkoDialObj;
  engine::ObjectRef m_KinkoLampObj;  // its renderer's "_Color" is the safe lamp
  engine::ObjectRef m_KinkoDiaUgokuDaiObj;
  engine::ObjectRef m_GetItemBigDiaObj;
  engine::ObjectRef m_SetItemBigDiaNisemonoObj;
  engine::ObjectRef m_TsutiYamaObj;
  engine::ObjectRef m_TsutiYamaHottaObj;
  engine::ObjectRef m_TorokkoObj;
  engine::ObjectRef m_SetItemBoltObj;
  engine::ObjectRef m_SetItemTorokkoSharinObj;
  engine::ObjectRef m_AnimeItemSupanaBoltObj;
  engine::ObjectRef m_AnimeItemSupanaObj;
  engine::ObjectRef m_PendantoObj;
  std::array<engine::ObjectRef, 4> m_ToriOkimonoDaizaObj;
  std::array<engine::ObjectRef, 4> m_SetItemToriOkimonoObj;
  // The sixteen window buttons: [array 1..4 - 1][entry 1..4 - 1].
  std::array<std::array<engine::ObjectRef, 4>, 4> m_MadoButtonObj;
  engine::ObjectRef m_AnimeItemPickelObj;
  engine::ObjectRef m_SetItemKosekiObj;
  engine::ObjectRef m_GetItemJewel3KanetsumaeObj;
  engine::ObjectRef m_KosekiKakeraObj;
  engine::ObjectRef m_SetItemKosekiPeriObj;
  engine::ObjectRef m_GetItemJewel4Obj;
  engine::ObjectRef m_KosekiKakeraPeriObj;
  engine::ObjectRef m_KobutsuHammerObj;
  engine::ObjectRef m_Tagane1Obj;
  engine::ObjectRef m_Tagane2Obj;
  engine::ObjectRef m_KanetsukiHatchObj;
  engine::ObjectRef m_SetItemJewel3KanetsumaeObj;
  engine::ObjectRef m_GetItemJewel3Obj;
  engine::ObjectRef m_SetItemJewel2Obj;
  engine::ObjectRef m_GetItemJewel2HeatObj;
  std::array<engine::ObjectRef, 5> m_SetBoardJewelObj;
  engine::ObjectRef m_AnimeItemLastKey;
  engine::ObjectRef m_DoorSlideObj;
  engine::ObjectRef m_DoorObj;
  engine::ObjectRef m_KozanHorutokoObj;
  engine::ObjectRef m_AnimeLampKeyObj;
  engine::ObjectRef m_SetItemLampKeyObj;
  std::array<engine::ObjectRef, 4> m_HondanaBookObj;
  engine::ObjectRef m_EffKanetsuFireObj;
  engine::ObjectRef m_KinkoDialButtonGRPObj;
  engine::ObjectRef m_KinkoDialButtonObj;
  engine::ObjectRef m_SetItemRockObj;
  engine::ObjectRef m_SetKakoItemRockObj;
  engine::ObjectRef m_PoliceCarObj;

  // ---- Rest poses recorded at creation (local) ----
  glm::vec3 hondanaGatePosBK_{0.0f};
  glm::vec3 attacheCasePosBK_{0.0f};
  glm::vec3 attacheCaseEulerBK_{0.0f};
  glm::vec3 kinkoDiaUgokuDaiPosBK_{0.0f};
  glm::vec3 torokkoPosBK_{0.0f};
  glm::vec3 animeBoltPosBK_{0.0f};
  std::array<glm::vec3, 4> toriOkimonoDaizaPosBK_{};
  glm::vec3 kobutsuHammerPosBK_{0.0f};
  glm::vec3 tagane1PosBK_{0.0f};
  glm::vec3 tagane2PosBK_{0.0f};
  glm::vec3 doorSlidePosBK_{0.0f};
  glm::vec3 lampKeyPosBK_{0.0f};
  glm::vec3 lampKeyEulerBK_{0.0f};
  std::array<glm::vec3, 4> hondanaBookPosBK_{};

  // ---- Run-time state ----
  // The safe lamp's alarm pulse.
  bool m_OnKinkoAlert = false;
  float m_KinkoAlertTimer = 0.0f;
  bool m_OnToAlert = false;
  engine::Color m_KinkoAlertLerpedColor = CONST_OFF_KINKO_LAMP;
  // The effects the room spawned and may return.
  engine::ObjectRef effShinyStarPearl_;
  std::array<engine::ObjectRef, 2> effTeaSteam_;

  // ---- Private steps of the chains (each in its chain's file) ----
  // Shop.
  void ShowOnDiamondStand(const engine::ObjectRef& shown);
  // Tunnel: the cover and uncover transitions with their completion actions.
  void StartTransition(std::function<void()> completion);
  void EndTransition(std::function<void()> completion);
  // Tweens `cutoff` from `from` to `to`, passing it to the effect after every update, then runs
  // `end`. The one transition running is replaced, without its action, by the next one.
  void RunTransition(float from, float to, float seconds, std::function<void()> end);
  // The ladder's sound 0.8 s into the climb.
  void LadderSoundAfterDelay();
  // The transition tween that owns `cutoff`, and whether it is a cover.
  engine::TweenRef transitionTween_;
  bool coverRunning_ = false;
  // Ores.
  void SwingPickel(const glm::vec3& start, const glm::vec3& hit, int screen);
  void RockHit(const glm::vec3& hit);
  // Takes a broken-out piece: the pickaxe is used up once both ores are out (`otherOreEvent`
  // set), else it stays in the bar unselected.
  void TakeFromWall(int item, int otherOreEvent, int screen);
  void WorkStand(int kind);
  void SetHammerPose(int pose);
  void LoadFurnace(const engine::ObjectRef& piece, int screen);
  void HeatFurnace(int screen);
  void OpenFurnace(std::function<void()> whenOpen);
  // Escape.
  void SetBoardJewel(int n);
};

}  // namespace game::room
