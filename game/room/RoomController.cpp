/*
 * Restores the room from the saved game state and gives the story steps their shared services.
 * ForEachPart holds the one table of part paths, from which Awake fills the handles and the
 * content check takes its list. Awake also records the rest poses, so it must run before a set-up
 * moves anything. SetRoom stops the running steps and then runs the set-up methods in turn; they
 * read the saved events through EventOn and put parts in place at once. The methods at the end
 * raise events, change screens and spawn effects.
 */
#include "game/room/RoomController.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/ScreenTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/TweenManager.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/CoreMessages.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/navigation/NavigationMessages.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomParts.h"
#include "game/room/RoomStoryMessages.h"

namespace game::room {

void RoomController::Describe(engine::TypeBuilder<RoomController>& b) {
  b.Field("m_GetItemObj", &RoomController::m_GetItemObj)
      .Field("setItemInfo", &RoomController::setItemInfo)
      .Field("m_OnEFF_ShinyStarPear", &RoomController::m_OnEFF_ShinyStarPear);
  DescribeSetUp(b);
  DescribeDisplayServices(b);
  DescribeShopSteps(b);
  DescribeTunnelSteps(b);
  DescribeOreSteps(b);
  DescribeEscapeSteps(b);
}

void RoomController::DescribeSetUp(engine::TypeBuilder<RoomController>& b) {
  using R = RoomController;
  // The set-up methods that SetRoom calls have messages of their own too, so a single one can be
  // run again without the rest. SetClearObject is not among SetRoom's calls and has its own
  // message.
  b.Handler(msgs::SetRoom, &R::SetRoom)
      .Handler(msgs::SetClearObject, &R::SetClearObject)
      .Handler(msgs::SetItem, &R::SetItem)
      .Handler(msgs::SetEffect, &R::SetEffect)
      .Handler(msgs::SetHikidashiObject, &R::SetHikidashiObject)
      .Handler(msgs::SetHirakiObject, &R::SetHirakiObject)
      .Handler(msgs::SetGameCamera, &R::SetGameCamera)
      .Handler(msgs::SetFlashRoom, &R::SetFlashRoom)
      .Handler(msgs::SetObject, &R::SetObject)
      .Handler(msgs::SetCharacter, &R::SetCharacter)
      .Handler(msgs::SetKinkoDiaUgokuDai, &R::SetKinkoDiaUgokuDai)
      .Handler(msgs::SetPosOpenAttacheCase, &R::SetPosOpenAttacheCase)
      .Handler(msgs::InitProc, &R::InitProc);
}

// Calls `find` for each part with its handle, its path below the room root and a field name for
// messages. `self` may be null, and the handles are then null as well. A part added to the class
// needs an entry here, or Awake does not fill its handle and the content check does not look for
// it.
void RoomController::ForEachPart(RoomController* self, const PartVisitor& find) {
  // The handle of a part of `self`; nullptr when only the paths are wanted.
  auto one = [self](engine::ObjectRef RoomController::*part) -> engine::ObjectRef* {
    return self ? &(self->*part) : nullptr;
  };
  // Takes a member array of whatever length, so the same lambda serves the dials, books, pedestals
  // and jewels. It does not check the index; the caller's loop has to keep within the array.
  auto nth = [self]<class A>(A RoomController::*parts, std::size_t i) -> engine::ObjectRef* {
    return self ? &(self->*parts)[i] : nullptr;
  };
  find(one(&RoomController::m_ItemCameraGrp), "ItemCameraGrp", "m_ItemCameraGrp");
  find(one(&RoomController::m_KurayamiCameraGrp), "KurayamiCameraGrp", "m_KurayamiCameraGrp");
  find(one(&RoomController::m_KurayamiBGObj), "KurayamiCameraGrp/kurayamiBG", "m_KurayamiBGObj");
  find(one(&RoomController::m_FlashRoomObj), "NoBakeStaticObj/flashRoom", "m_FlashRoomObj");
  find(one(&RoomController::m_HondanaGateObj), "hondana_gate", "m_HondanaGateObj");
  find(one(&RoomController::m_AttacheCaseObj), "attache_case", "m_AttacheCaseObj");
  find(one(&RoomController::m_AnimeAttacheCaseKeyObj), "attache_case/anime_item_attache_case_key",
       "m_AnimeAttacheCaseKeyObj");
  find(one(&RoomController::m_AttacheCaseFutaObj), "attache_case/attache_case_futa",
       "m_AttacheCaseFutaObj");
  find(one(&RoomController::m_AttacheCaseLockObj),
       "attache_case/attache_case_futa/attache_case_lock", "m_AttacheCaseLockObj");
  find(one(&RoomController::m_TorikagoHatchObj), "torikago_hatch", "m_TorikagoHatchObj");
  find(one(&RoomController::m_SetItemIsuObj), "NoBakeStaticObj/set_item_isu", "m_SetItemIsuObj");
  find(one(&RoomController::m_IsuMarkObj), "NoBakeStaticObj/isu_mark", "m_IsuMarkObj");
  find(one(&RoomController::m_DialHakoFutaObj), "dial_hako_futa", "m_DialHakoFutaObj");
  for (std::size_t i = 0; i < std::tuple_size_v<decltype(m_DialHakoDialObj)>; ++i)
    find(nth(&RoomController::m_DialHakoDialObj, i), "dial_hako_dial" + std::to_string(i + 1),
         "m_DialHakoDialObj");
  find(one(&RoomController::m_KinkoDialObj), "kinko_hiraki/kinko_dial", "m_KinkoDialObj");
  find(one(&RoomController::m_KinkoLampObj), "NoBakeStaticObj/kinko_lamp", "m_KinkoLampRenderer");
  find(one(&RoomController::m_KinkoDiaUgokuDaiObj), "kinko_dia_ugoku_dai", "m_KinkoDiaUgokuDaiObj");
  find(one(&RoomController::m_GetItemBigDiaObj), "kinko_dia_ugoku_dai/get_item_big_dia",
       "m_GetItemBigDiaObj");
  find(one(&RoomController::m_SetItemBigDiaNisemonoObj),
       "kinko_dia_ugoku_dai/set_item_big_dia_nisemono", "m_SetItemBigDiaNisemonoObj");
  find(one(&RoomController::m_TsutiYamaObj), "NoBakeStaticObj/tsuti_yama", "m_TsutiYamaObj");
  find(one(&RoomController::m_TsutiYamaHottaObj), "NoBakeStaticObj/tsuti_yama_hotta",
       "m_TsutiYamaHottaObj");
  find(one(&RoomController::m_TorokkoObj), "torokko", "m_TorokkoObj");
  find(one(&RoomController::m_SetItemBoltObj), "torokko/set_item_bolt", "m_SetItemBoltObj");
  find(one(&RoomController::m_SetItemTorokkoSharinObj), "torokko/set_item_torokko_sharin",
       "m_SetItemTorokkoSharinObj");
  find(one(&RoomController::m_AnimeItemSupanaBoltObj), "anime_item_supana_bolt",
       "m_AnimeItemSupanaBoltObj");
  find(one(&RoomController::m_AnimeItemSupanaObj), "anime_item_supana_bolt/anime_item_supana",
       "m_AnimeItemSupanaObj");
  find(one(&RoomController::m_PendantoObj), "pendanto", "m_PendantoObj");
  for (std::size_t i = 0; i < 4; ++i) {
    // Indices start at 0 and names at 1: i = 0 gives "tori_okimono_daiza1" and below it
    // "set_item_tori_okimono1".
    const std::string n = std::to_string(i + 1);
    find(nth(&RoomController::m_ToriOkimonoDaizaObj, i), "tori_okimono_daiza" + n,
         "m_ToriOkimonoDaizaObj");
    find(nth(&RoomController::m_SetItemToriOkimonoObj, i),
         "tori_okimono_daiza" + n + "/set_item_tori_okimono" + n, "m_SetItemToriOkimonoObj");
    for (std::size_t j = 0; j < 4; ++j) {
      // The buttons are numbered by row and then by place in the row: i = 1 and j = 2 give
      // "mado_button2_3" with the field "m_MadoButtonRenderer2". The handle is taken directly,
      // since `nth` goes only one index deep.
      const std::string field = "m_MadoButtonRenderer" + n;
      find(self ? &self->m_MadoButtonObj[i][j] : nullptr,
           "mado_buttonGRP/mado_button" + n + "_" + std::to_string(j + 1), field.c_str());
    }
  }
  find(one(&RoomController::m_AnimeItemPickelObj), "anime_item_pickel", "m_AnimeItemPickelObj");
  find(one(&RoomController::m_SetItemKosekiObj), "NoBakeStaticObj/set_item_koseki",
       "m_SetItemKosekiObj");
  find(one(&RoomController::m_GetItemJewel3KanetsumaeObj),
       "NoBakeStaticObj/get_item_jewel3_kanetsumae", "m_GetItemJewel3KanetsumaeObj");
  find(one(&RoomController::m_KosekiKakeraObj), "NoBakeStaticObj/koseki_kakera",
       "m_KosekiKakeraObj");
  find(one(&RoomController::m_SetItemKosekiPeriObj), "NoBakeStaticObj/set_item_koseki_peri",
       "m_SetItemKosekiPeriObj");
  find(one(&RoomController::m_GetItemJewel4Obj), "NoBakeStaticObj/get_item_jewel4",
       "m_GetItemJewel4Obj");
  find(one(&RoomController::m_KosekiKakeraPeriObj), "NoBakeStaticObj/koseki_kakera_peri",
       "m_KosekiKakeraPeriObj");
  find(one(&RoomController::m_KobutsuHammerObj), "kobutsu_hammer", "m_KobutsuHammerObj");
  find(one(&RoomController::m_Tagane1Obj), "tagane1", "m_Tagane1Obj");
  find(one(&RoomController::m_Tagane2Obj), "tagane2", "m_Tagane2Obj");
  find(one(&RoomController::m_KanetsukiHatchObj), "kanetsuki_hatch", "m_KanetsukiHatchObj");
  find(one(&RoomController::m_SetItemJewel3KanetsumaeObj),
       "NoBakeStaticObj/set_item_jewel3_kanetsumae", "m_SetItemJewel3KanetsumaeObj");
  find(one(&RoomController::m_GetItemJewel3Obj), "NoBakeStaticObj/get_item_jewel3",
       "m_GetItemJewel3Obj");
  find(one(&RoomController::m_SetItemJewel2Obj), "NoBakeStaticObj/set_item_jewel2",
       "m_SetItemJewel2Obj");
  find(one(&RoomController::m_GetItemJewel2HeatObj), "NoBakeStaticObj/get_item_jewel2_heat",
       "m_GetItemJewel2HeatObj");
  for (std::size_t i = 0; i < std::tuple_size_v<decltype(m_SetBoardJewelObj)>; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string field = "m_SetBoardJewel" + n + "Obj";
    find(nth(&RoomController::m_SetBoardJewelObj, i), "NoBakeStaticObj/set_board_jewel" + n,
         field.c_str());
  }
  find(one(&RoomController::m_AnimeItemLastKey), "anime_item_lastkey", "m_AnimeItemLastKey");
  // The slide sits below the door, yet its path is given from the room root like the others, so
  // the order of the two entries does not matter.
  find(one(&RoomController::m_DoorSlideObj), "door/door_slide_ita", "m_DoorSlideObj");
  find(one(&RoomController::m_DoorObj), "door", "m_DoorObj");
  find(one(&RoomController::m_KozanHorutokoObj), "BakeNoTokiDakeLightStatic/floor_kozan_horutoko",
       "m_KozanHorutokoObj");
  find(one(&RoomController::m_AnimeLampKeyObj), "anime_item_lamp_key", "m_AnimeLampKeyObj");
  find(one(&RoomController::m_SetItemLampKeyObj), "NoBakeStaticObj/set_item_lamp_key",
       "m_SetItemLampKeyObj");
  for (std::size_t i = 0; i < std::tuple_size_v<decltype(m_HondanaBookObj)>; ++i)
    find(nth(&RoomController::m_HondanaBookObj, i), "hondana_book" + std::to_string(i + 1),
         "m_HondanaBookObj");
  find(one(&RoomController::m_EffKanetsuFireObj), "EffectObject/EFF_KanetsuFire",
       "m_EffKanetsuFireObj");
  find(one(&RoomController::m_KinkoDialButtonGRPObj),
       "kinko_hiraki/kinko_dial/kinko_dial_buttonGRP", "m_KinkoDialButtonGRPObj");
  find(one(&RoomController::m_KinkoDialButtonObj), "kinko_dial_button", "m_KinkoDialButtonObj");
  find(one(&RoomController::m_SetItemRockObj), "NoBakeStaticObj/set_item_rock", "m_SetItemRockObj");
  find(one(&RoomController::m_SetKakoItemRockObj), "NoBakeStaticObj/set_kako_item_rock",
       "m_SetKakoItemRockObj");
  find(one(&RoomController::m_PoliceCarObj), "SotoObj/police_car", "m_PoliceCarObj");
}

void RoomController::Awake() {
  const engine::GameObject* root = &gameObject();
  // `this` is passed as `self`, so the visitor gets real handles and can write through them.
  ForEachPart(this, [&](engine::ObjectRef* ref, const std::string& path, const std::string& field) {
    *ref = FindPart(*this, root, path, field);
  });

  // Objects that exist only for baking the lighting.
  if (engine::GameObject* bake = gameObject().FindChild("BakeNoTokiDakeActive"))
    bake->SetActive(false);

  // Rest poses.
  auto pos = [](const engine::ObjectRef& ref) {
    // A missing part gets a zero rest position. The set-up does not apply it, because
    // SetLocalPosition skips an empty handle.
    return ref ? ref->localPosition : glm::vec3(0.0f);
  };
  // These are read before a set-up moves the parts. Read later, a gate already raised to 2.284
  // would be recorded as the closed one and could not come down again.
  hondanaGatePosBK_ = pos(m_HondanaGateObj);
  attacheCasePosBK_ = pos(m_AttacheCaseObj);
  // The case and the lamp key need their angles recorded as well, since SetObject puts both back
  // as they stood. Parts such as the dials and lids go back to no turn instead and need no record.
  if (m_AttacheCaseObj) attacheCaseEulerBK_ = m_AttacheCaseObj->localEulerAngles();
  kinkoDiaUgokuDaiPosBK_ = pos(m_KinkoDiaUgokuDaiObj);
  torokkoPosBK_ = pos(m_TorokkoObj);
  animeBoltPosBK_ = pos(m_AnimeItemSupanaBoltObj);
  for (std::size_t i = 0; i < 4; ++i) toriOkimonoDaizaPosBK_[i] = pos(m_ToriOkimonoDaizaObj[i]);
  kobutsuHammerPosBK_ = pos(m_KobutsuHammerObj);
  tagane1PosBK_ = pos(m_Tagane1Obj);
  tagane2PosBK_ = pos(m_Tagane2Obj);
  doorSlidePosBK_ = pos(m_DoorSlideObj);
  lampKeyPosBK_ = pos(m_AnimeLampKeyObj);
  if (m_AnimeLampKeyObj) lampKeyEulerBK_ = m_AnimeLampKeyObj->localEulerAngles();
  // These are the four places on the shelf rather than places tied to a book: SetObject may put a
  // different book at each.
  for (std::size_t i = 0; i < 4; ++i) hondanaBookPosBK_[i] = pos(m_HondanaBookObj[i]);
}

// ---- Set-up and restore ----

namespace {

// Where the two tea-steam effects rise above the cups, and how they stand.
constexpr glm::vec3 kTeaSteamPos1{-2.572f, 0.957f, 4.361f};
constexpr glm::vec3 kTeaSteamPos2{-2.135f, 0.957f, 4.952f};
constexpr glm::vec3 kTeaSteamEuler{-90.0f, 0.0f, 0.0f};
constexpr const char* kTeaSteam = "EFF_tea_steam";

// The open attaché case stands at a pose of its own, with its lid up and its clasp undone.
constexpr glm::vec3 kOpenCasePos{-2.084f, 0.938f, 3.918f};
constexpr glm::vec3 kOpenCaseEuler{-90.0f, -30.0f, 0.0f};
constexpr glm::vec3 kOpenCaseLidEuler{60.0f, 0.0f, 0.0f};
constexpr glm::vec3 kOpenCaseClaspEuler{90.0f, 0.0f, 0.0f};

// Heights of the parts that rise or drop when their event is set.
constexpr float kGateOpenY = 2.284f;
// These are local heights and not offsets: they replace the y of the rest position, while x and z
// stay.
constexpr float kPedestalUpY = 0.9916f;
constexpr float kDoorSlideOpenY = -1.488f;

// These angles replace the part's whole local rotation; they are not added to the turn it has.
constexpr glm::vec3 kCageDoorOpenEuler{0.0f, -110.0f, 0.0f};
constexpr glm::vec3 kDialBoxLidOpenEuler{-110.0f, 0.0f, 0.0f};
// The furnace door stands open after every set-up, so SetObject has no closed case for it.
constexpr glm::vec3 kFurnaceDoorOpenEuler{-110.0f, 0.0f, 0.0f};
// How the four pedestals stand once they are turned.
constexpr std::array<glm::vec3, 4> kPedestalTurnedEuler{
    glm::vec3{0.0f, 90.0f, 0.0f}, glm::vec3{0.0f, -135.0f, 0.0f}, glm::vec3{0.0f},
    glm::vec3{0.0f, 180.0f, 0.0f}};

// The events the restore reads.
enum : int {
  // The values are the numbers under which events are kept in the game state, so they must agree
  // with the numbers the story steps raise. Their order is not the order of the story.
  kEvGateOpen = 2,
  kEvCaseOpen = 4,
  kEvHatchOpen = 6,
  kEvCageOpen = 7,
  kEvChairPlaced = 11,
  kEvDialBoxOpen = 20,
  kEvDiamondTaken = 27,
  kEvMoundDug = 32,
  kEvWheelFitted = 37,
  kEvBoltFitted = 38,
  kEvOreOnStand = 42,
  kEvOrnamentOnPedestal0 = 51,  // ornament n (1 to 4) is on its pedestal: event 51 + n
  kEvPedestalsTurned = 57,
  kEvLampKeySet = 59,
  kEvJewel2InFurnace = 63,
  kEvDoorSlideOpen = 70,
  kEvPedestalsUp = 72,
  kEvFloorDug = 74,
  kEvFakeOnStand = 77,
  kEvJewel3Taken = 80,
  kEvJewel3InFurnace = 81,
  kEvHeatedJewel2Taken = 82,
  kEvPeriOnStand = 84,
  kEvJewel4Taken = 85,
  kEvHeatedJewel3Taken = 43,
};
// Entry i belongs to m_SetBoardJewelObj[i]. The last number breaks the run, 79 instead of 68, so
// the event cannot be computed from the index. Both arrays must keep the same length.
constexpr std::array<int, 5> kBoardJewelEvents{64, 65, 66, 67, 79};

constexpr std::array<std::string_view, 8> kHikidashiTags{"Hikidashi1", "Hikidashi2", "Hikidashi3",
                                                         "Hikidashi4", "Hikidashi5", "Hikidashi6",
                                                         "Hikidashi7", "Hikidashi8"};
constexpr std::array<std::string_view, 8> kHirakiTags{"Hiraki1", "Hiraki2", "Hiraki3", "Hiraki4",
                                                      "Hiraki5", "Hiraki6", "Hiraki7", "Hiraki8"};

// This helper and the two after it skip an empty handle, so a part the room lacks loses only its
// own pose and the rest of the set-up goes on.
void SetLocalPosition(const engine::ObjectRef& part, const glm::vec3& position) {
  if (engine::GameObject* o = part.get()) o->localPosition = position;
}
void SetLocalEuler(const engine::ObjectRef& part, const glm::vec3& degrees) {
  if (engine::GameObject* o = part.get()) o->SetLocalEulerAngles(degrees);
}
void SetIdentity(const engine::ObjectRef& part) {
  // The constructor takes w first, so this is the rotation that turns nothing.
  if (engine::GameObject* o = part.get()) o->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
// The rest position with its height replaced.
glm::vec3 AtHeight(const glm::vec3& rest, float y) {
  // A rest position of (1, 0.5, 3) with the height 2.284 gives (1, 2.284, 3).
  return {rest.x, y, rest.z};
}

// Whether the four-book order names each book once.
bool IsBookOrder(const std::array<int, 4>& order) {
  std::array<bool, 4> seen{};
  for (int book : order) {
    // The range is tested before `seen` is indexed, as a saved value outside 0 to 3 would read
    // past the array. {2, 0, 3, 1} passes, while {0, 1, 1, 3} fails at its third value because
    // book 1 was already seen.
    if (book < 0 || book >= 4 || seen[static_cast<std::size_t>(book)]) return false;
    seen[static_cast<std::size_t>(book)] = true;
  }
  // Four values in range with none repeated cannot leave a book out, so no further test is needed.
  return true;
}

}  // namespace

void RoomController::SetRoom() {
  // Comes first so that no running step or tween can move a part after the set-up has placed it.
  StopSteps();
  // Sent ahead of the set-up methods because they read the game state; further down, some of them
  // would work on the state as it was before the message.
  SendToTag(tags::ApplicationController, msgs::NoSaveGameDataInit);
  SetItem();
  SetEffect();
  SetHikidashiObject();
  SetHirakiObject();
  SetGameCamera();
  SetFlashRoom();
  SetObject();
  SetCharacter();
}

// Ends what the story steps left running and clears the state they share. The coroutines include
// the waits of MoveScreen, so a screen change that is still pending does not happen after a new
// set-up.
void RoomController::StopSteps() {
  StopAllCoroutines();
  world().tweens().KillBoundTo(&gameObject(), false);
  transitionTween_ = {};
  coverRunning_ = false;
  cutoff = 0.0f;
  // A step stopped in the middle of a transition can no longer finish it, so the effect is set
  // back to cutoff 0 and switched off here. There may be no effect on the main camera, hence the
  // test.
  if (engine::ScreenTransition* effect = Transition()) {
    effect->SetCutoff(0.0f);
    effect->SetOn(false);
  }
}

// An unknown name gives no value rather than 0, so the caller can tell it from a flag that is off.
std::optional<int> RoomController::HintFlag(std::string_view name) const {
  if (name == "m_OnEFF_ShinyStarPear") return m_OnEFF_ShinyStarPear ? 1 : 0;
  return std::nullopt;
}

void RoomController::SetClearObject() {
  // The car needs the diamond taken and no fake in its place. With event 27 on and 77 off it is
  // shown; with both on, or with 27 off, it stays hidden.
  engine::SetActive(m_PoliceCarObj, EventOn(kEvDiamondTaken) && !EventOn(kEvFakeOnStand));
  // The escape's flash is over (the clear view is shown under the interface's white flash): the
  // room behind the clear view is seen again, and the police car through the window with it.
  engine::SetActive(m_FlashRoomObj, false);
}

void RoomController::SetItem() {
  const GameState& gs = ApplicationController::Shared();
  // Entries past the last item number name no item: they are left alone.
  const std::size_t items = std::min(m_GetItemObj.size(), std::size_t{Const::kItemCount});
  // The index is the item number: entry 3 is shown only while item 3 is in the state NO_ITEM, and
  // hidden in its other states.
  for (std::size_t i = 0; i < items; ++i)
    engine::SetActive(m_GetItemObj[i],
                      IsItemInState(gs, static_cast<int>(i), Const::ItemInfo::NO_ITEM));
  // An event number of 0 marks an entry without an event, and its object keeps the active state it
  // has.
  for (const SetItemInfo& info : setItemInfo)
    if (info.eventNo != 0) engine::SetActive(info.setItemObj, EventOn(info.eventNo));
}

void RoomController::SetEffect() {
  // Without a pool nothing was spawned, so there is nothing to return either.
  m_OnEFF_ShinyStarPear = false;
  engine::EffectPool* pool = Effects();
  if (!pool) {
    // The handles are emptied so that no later call takes them for effects that are still out.
    effShinyStarPearl_ = {};
    effTeaSteam_ = {};
    return;
  }
  // The tag alone does not show that an object came from this pool, so each one is tested before
  // it is returned.
  for (engine::GameObject* effect : world().FindAllWithTag(tags::EFFLoop))
    if (pool->IsSpawned(effect)) pool->Despawn(effect);
  // The loop above may already have returned this effect, so the call has to allow for a handle
  // whose effect is no longer out.
  engine::DespawnIfSpawned(pool, effShinyStarPearl_);
  // The old pair goes back before a new pair comes out, so the cups never steam four times.
  for (engine::ObjectRef& steam : effTeaSteam_) engine::DespawnIfSpawned(pool, steam);
  // The cups steam only until the case is open. Once event 4 is on, the old pair has gone back
  // above and no new one follows.
  if (!EventOn(kEvCaseOpen)) {
    effTeaSteam_[0] = SpawnEffect(kTeaSteam, kTeaSteamPos1, kTeaSteamEuler);
    effTeaSteam_[1] = SpawnEffect(kTeaSteam, kTeaSteamPos2, kTeaSteamEuler);
  }
}

void RoomController::SetHikidashiObject() {
  // The message goes to all objects with the tag, and each fixture works out its own state from
  // it; nothing about the drawers is decided here.
  for (std::string_view tag : kHikidashiTags) SendToAllTagged(tag, msgs::SetInitProc.name);
}

void RoomController::SetHirakiObject() {
  for (std::string_view tag : kHirakiTags) SendToAllTagged(tag, msgs::SetInitProc.name);
}

void RoomController::SetGameCamera() {
  if (m_ItemCameraGrp) {
    // The item models are switched off one by one and not just through their group. Otherwise the
    // model shown last would still be active when the group is next switched on.
    if (engine::ObjectRef items = FindPart(*this, m_ItemCameraGrp.get(), "itemObj", "itemObj"))
      for (const auto& child : items->children()) child->SetActive(false);
  }
  engine::SetActive(m_ItemCameraGrp, false);
  engine::SetActive(m_KurayamiCameraGrp, false);
}

void RoomController::SetFlashRoom() {
  engine::SetActive(m_FlashRoomObj, false);
}

// Writes the look for an event that is off as well as for one that is on. The room may come from a
// later point of the game, and a part set only when its event is on would then keep its opened
// pose.
void RoomController::SetObject() {
  // The fixtures that restore themselves.
  SendToTag(tags::HatchController, msgs::StartInitProc);
  SendToTag(tags::KozanController, msgs::StartInitProc);
  // The cats' controller is not in the table of ForEachPart, so it is looked up here at each
  // set-up.
  if (engine::ObjectRef cats =
          FindPart(*this, &gameObject(), "NekoButtonController", "NekoButtonController"))
    SendTo(cats.get(), msgs::SetInitNekoButton);

  // The shop.
  SetLocalPosition(m_HondanaGateObj, EventOn(kEvGateOpen) ? AtHeight(hondanaGatePosBK_, kGateOpenY)
                                                          : hondanaGatePosBK_);
  // Both branches write the same four things, the place and turn of the case, its lid and its
  // clasp, so nothing of the other pose is left over.
  if (EventOn(kEvCaseOpen)) {
    SetPosOpenAttacheCase();
    SetLocalEuler(m_AttacheCaseFutaObj, kOpenCaseLidEuler);
    SetLocalEuler(m_AttacheCaseLockObj, kOpenCaseClaspEuler);
  } else {
    SetLocalPosition(m_AttacheCaseObj, attacheCasePosBK_);
    SetLocalEuler(m_AttacheCaseObj, attacheCaseEulerBK_);
    SetIdentity(m_AttacheCaseFutaObj);
    SetIdentity(m_AttacheCaseLockObj);
  }
  if (EventOn(kEvCageOpen))
    SetLocalEuler(m_TorikagoHatchObj, kCageDoorOpenEuler);
  else
    SetIdentity(m_TorikagoHatchObj);
  engine::SetActive(m_SetItemIsuObj, EventOn(kEvChairPlaced));
  // The mark is the opposite of the chair on the line above, so the two are never shown together.
  engine::SetActive(m_IsuMarkObj, !EventOn(kEvChairPlaced));
  if (EventOn(kEvDialBoxOpen))
    SetLocalEuler(m_DialHakoFutaObj, kDialBoxLidOpenEuler);
  else
    SetIdentity(m_DialHakoFutaObj);
  // The dials go back to no turn at every set-up, even when the box is already open.
  for (const engine::ObjectRef& dial : m_DialHakoDialObj) SetIdentity(dial);
  SetIdentity(m_KinkoDialObj);
  SetKinkoDiaUgokuDai();

  // The tunnel and the cart.
  engine::SetActive(m_TsutiYamaHottaObj, EventOn(kEvMoundDug));
  engine::SetActive(m_TsutiYamaObj, !EventOn(kEvMoundDug));
  // The cart has no saved place: it returns to its rest position whatever events are on.
  SetLocalPosition(m_TorokkoObj, torokkoPosBK_);
  engine::SetActive(m_SetItemTorokkoSharinObj, EventOn(kEvWheelFitted));
  engine::SetActive(m_SetItemBoltObj, EventOn(kEvBoltFitted));
  // The bolt being driven in is put back where its animation starts, out of sight.
  SetLocalPosition(m_AnimeItemSupanaBoltObj, animeBoltPosBK_);
  engine::SetActive(m_AnimeItemSupanaBoltObj, false);

  // The pendant and the bird ornaments' pedestals.
  SetIdentity(m_PendantoObj);
  // Height and turn depend on separate events, 72 and 57, so each is restored without regard to
  // the other.
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec3& rest = toriOkimonoDaizaPosBK_[i];
    SetLocalPosition(m_ToriOkimonoDaizaObj[i],
                     EventOn(kEvPedestalsUp) ? AtHeight(rest, kPedestalUpY) : rest);
    // The turned pose of the third pedestal is also no turn, so it looks the same in both
    // branches.
    if (EventOn(kEvPedestalsTurned))
      SetLocalEuler(m_ToriOkimonoDaizaObj[i], kPedestalTurnedEuler[i]);
    else
      SetIdentity(m_ToriOkimonoDaizaObj[i]);
    // The ornament number is i + 1: for i = 2 the event is 51 + 2 + 1 = 54, the one for ornament
    // 3.
    engine::SetActive(m_SetItemToriOkimonoObj[i],
                      EventOn(kEvOrnamentOnPedestal0 + static_cast<int>(i) + 1));
  }
  // The button colours are not kept: every set-up returns them to white.
  for (const auto& row : m_MadoButtonObj)
    for (const engine::ObjectRef& button : row) SetPartColor(button, engine::Color::White());

  // The working stand.
  engine::SetActive(m_AnimeItemPickelObj, false);
  // The two ores are hidden at every set-up, including when their events are on; what is restored
  // is the result, a jewel and its fragments.
  engine::SetActive(m_SetItemKosekiObj, false);
  engine::SetActive(m_SetItemKosekiPeriObj, false);
  // With event 42 on and 80 off the jewel lies ready to be taken. Once 80 is on it is gone, while
  // the fragments, which depend on 42 alone, stay.
  engine::SetActive(m_GetItemJewel3KanetsumaeObj,
                    EventOn(kEvOreOnStand) && !EventOn(kEvJewel3Taken));
  engine::SetActive(m_KosekiKakeraObj, EventOn(kEvOreOnStand));
  // The same pattern as for the other ore, with event 84 for the jewel's appearance and 85 for its
  // removal.
  engine::SetActive(m_GetItemJewel4Obj, EventOn(kEvPeriOnStand) && !EventOn(kEvJewel4Taken));
  engine::SetActive(m_KosekiKakeraPeriObj, EventOn(kEvPeriOnStand));
  ResetPosKobutsuHammer();

  // The furnace.
  SetLocalEuler(m_KanetsukiHatchObj, kFurnaceDoorOpenEuler);
  engine::SetActive(m_SetItemJewel3KanetsumaeObj, false);
  engine::SetActive(m_SetItemJewel2Obj, false);
  // The jewel is shown from event 81 until event 43. The second number is the lower one, so the
  // test must name both events and cannot compare their numbers.
  engine::SetActive(m_GetItemJewel3Obj,
                    EventOn(kEvJewel3InFurnace) && !EventOn(kEvHeatedJewel3Taken));
  engine::SetActive(m_GetItemJewel2HeatObj,
                    EventOn(kEvJewel2InFurnace) && !EventOn(kEvHeatedJewel2Taken));

  // The jewel board and the exit door.
  for (std::size_t i = 0; i < m_SetBoardJewelObj.size(); ++i)
    engine::SetActive(m_SetBoardJewelObj[i], EventOn(kBoardJewelEvents[i]));
  // Only the slide has a saved state. The door it belongs to is set to no turn below, whatever
  // events are on.
  SetLocalPosition(m_DoorSlideObj, EventOn(kEvDoorSlideOpen)
                                       ? AtHeight(doorSlidePosBK_, kDoorSlideOpenY)
                                       : doorSlidePosBK_);
  SetIdentity(m_DoorObj);

  // The mine.
  engine::SetActive(m_KozanHorutokoObj, !EventOn(kEvFloorDug));
  // The lamp key's animation model goes back to where its animation starts, out of sight.
  SetLocalPosition(m_AnimeLampKeyObj, lampKeyPosBK_);
  SetLocalEuler(m_AnimeLampKeyObj, lampKeyEulerBK_);
  engine::SetActive(m_AnimeLampKeyObj, false);
  engine::SetActive(m_SetItemLampKeyObj, EventOn(kEvLampKeySet));

  // The books: in their solved order once the gate is open, else in the lock's current order.
  const std::array<int, 4>& order = ApplicationController::Shared().shikakeNarabikae4Pass;
  // Once the gate is open the saved order is no longer used, so a bad order is neither reported
  // nor applied.
  const bool solved = EventOn(kEvGateOpen);
  if (!solved && !IsBookOrder(order))
    world().log().Once(engine::LogLevel::Warning,
                       "RoomController: the book order does not name each of the four books "
                       "once; the books stand at their rest places");
  for (std::size_t i = 0; i < 4; ++i) {
    // order[i] names the book that stands at place i. With {2, 0, 3, 1}, book index 2 goes to the
    // first place and index 0 to the second. For a solved or unusable order each book takes its
    // own place; using a bad order would leave a book unplaced or index past the four handles.
    const std::size_t book = solved || !IsBookOrder(order) ? i : static_cast<std::size_t>(order[i]);
    SetLocalPosition(m_HondanaBookObj[book], hondanaBookPosBK_[i]);
  }

  engine::SetActive(m_EffKanetsuFireObj, EventOn(kEvHatchOpen));
  engine::SetActive(m_KinkoDialButtonGRPObj, true);
  engine::SetActive(m_KinkoDialButtonObj, false);
  engine::SetActive(m_SetItemRockObj, false);
  // This rock depends on the state of the item and not on an event: it is shown while the item is
  // in the state PUT_ITEM.
  engine::SetActive(
      m_SetKakoItemRockObj,
      IsItemInState(ApplicationController::Shared(), Const::Item::ROCK, Const::ItemInfo::PUT_ITEM));
  // Hidden at each set-up, so that a car left over from an earlier ending is gone; SetClearObject
  // decides anew whether to show it.
  engine::SetActive(m_PoliceCarObj, false);
}

void RoomController::SetCharacter() {
  SendToTag(tags::CharaBird, msgs::StartInitProc);
  SendToTag(tags::Jyutan, msgs::StartInitProc);
}

// Covers three cases. Before the diamond is taken the real stone is shown; once it is taken and
// the fake is placed, the fake is shown; with the stand empty, neither is.
void RoomController::SetKinkoDiaUgokuDai() {
  const bool taken = EventOn(kEvDiamondTaken);
  const bool fake = EventOn(kEvFakeOnStand);
  engine::SetActive(m_GetItemBigDiaObj, !taken);
  // `taken` is tested as well, so the fake cannot appear beside the real stone even if its event
  // is on.
  engine::SetActive(m_SetItemBigDiaNisemonoObj, taken && fake);
  // A stand with a stone on it, real or fake, is handled by KinkoDiaOiteiru. An empty one is put
  // at its rest position with the lamp in its off colour.
  if (!taken || fake) {
    KinkoDiaOiteiru();
  } else {
    SetLocalPosition(m_KinkoDiaUgokuDaiObj, kinkoDiaUgokuDaiPosBK_);
    SetKinkoLamp(CONST_OFF_KINKO_LAMP);
  }
}

// Sets only the place and turn of the case. The lid and clasp are left alone, so a caller that
// wants the whole open pose has to set them too, as SetObject does.
void RoomController::SetPosOpenAttacheCase() {
  SetLocalPosition(m_AttacheCaseObj, kOpenCasePos);
  SetLocalEuler(m_AttacheCaseObj, kOpenCaseEuler);
}

void RoomController::SetKinkoLamp(const engine::Color& color) {
  SetPartColor(m_KinkoLampObj, color);
}

// ---- Shared by every chain ----

void RoomController::MoveScreen(int screen, float seconds) {
  // The controller, screen and delay are passed as parameters and not captured. The lambda object
  // is gone when this statement ends, but a coroutine copies its parameters into its own frame, so
  // they are still valid after the wait.
  StartCoroutine([](RoomController* self, int to, float wait) -> engine::Co {
    co_await engine::WaitSeconds{wait};
    self->GoToScreen(to);
  }(this, screen, seconds));
}

void RoomController::GoToScreen(int screen) {
  SendToTag(tags::PanelWall, msgs::OnScreenButton, screen);
}

void RoomController::RaiseEvent(int eventNo) {
  // Writes to the same shared state that EventOn reads and hands over the world's store with it,
  // so steps should raise their events through here.
  ApplicationController::Shared().SaveEventInfoProc(world().store(), eventNo);
}

bool RoomController::EventOn(int eventNo) const {
  return IsEventOn(ApplicationController::Shared(), eventNo);
}

// The pool is looked up at each call and may be null, which callers must test. The warning is
// logged once, so a scene without the pool does not fill the log.
engine::EffectPool* RoomController::Effects() {
  engine::EffectPool* pool = engine::EffectPool::Named(world(), kEffectPool);
  if (!pool)
    world().log().Once(engine::LogLevel::Warning, "room: the scene has no effect pool \"Effect\"");
  return pool;
}

engine::ObjectRef RoomController::SpawnEffect(const char* templateName, const glm::vec3& position,
                                              const glm::vec3& eulerDegrees) {
  engine::EffectPool* pool = Effects();
  // Without a pool the caller gets an empty handle and can go on; the step then simply shows no
  // effect.
  if (!pool) return {};
  return engine::ObjectRef(pool->Spawn(templateName, position, eulerDegrees));
}

// May give null, so callers test the result before using it, as StopSteps does.
engine::ScreenTransition* RoomController::Transition() {
  return engine::ScreenTransition::OfMainCamera(world());
}

}  // namespace game::room
