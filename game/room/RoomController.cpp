#include "game/room/RoomController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/effects/EffectPool.h"
#include "engine/render/ScreenTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"
#include "game/core/ApplicationController.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/navigation/NavigationMessages.h"
#include "game/room/RoomMessages.h"
#include "game/room/RoomParts.h"
#include "game/room/RoomStoryMessages.h"

namespace game::room {

void RoomController::Describe(engine::TypeBuilder<RoomController>& b) {
  b.Field("m_GetItemObj", &RoomController::m_GetItemObj)
      .Field("m_OnEFF_ShinyStarPear", &RoomController::m_OnEFF_ShinyStarPear);
  DescribeSetUp(b);
  DescribeDisplayServices(b);
  DescribeShopSteps(b);
  DescribeTunnelSteps(b);
  DescribeOreSteps(b);
  DescribeEscapeSteps(b);
}

void RoomController::DescribeSetUp(engine::TypeBuilder<RoomController>& b) {
  (void)b;
}

void RoomController::Awake() {
  const engine::GameObject* root = &gameObject();
  auto find = [&](engine::ObjectRef& ref, const std::string& path, const char* field) {
    ref = FindPart(*this, root, path, field);
  };
  find(m_ItemCameraGrp, "ItemCameraGrp", "m_ItemCameraGrp");
  find(m_KurayamiCameraGrp, "KurayamiCameraGrp", "m_KurayamiCameraGrp");
  find(m_KurayamiBGObj, "KurayamiCameraGrp/kurayamiBG", "m_KurayamiBGObj");
  find(m_FlashRoomObj, "NoBakeStaticObj/flashRoom", "m_FlashRoomObj");
  find(m_HondanaGateObj, "hondana_gate", "m_HondanaGateObj");
  find(m_AttacheCaseObj, "attache_case", "m_AttacheCaseObj");
  find(m_AnimeAttacheCaseKeyObj, "attache_case/anime_item_attache_case_key",
       "m_AnimeAttacheCaseKeyObj");
  find(m_AttacheCaseFutaObj, "attache_case/attache_case_futa", "m_AttacheCaseFutaObj");
  find(m_AttacheCaseLockObj, "attache_case/attache_case_futa/attache_case_lock",
       "m_AttacheCaseLockObj");
  find(m_TorikagoHatchObj, "torikago_hatch", "m_TorikagoHatchObj");
  find(m_SetItemIsuObj, "NoBakeStaticObj/set_item_isu", "m_SetItemIsuObj");
  find(m_IsuMarkObj, "NoBakeStaticObj/isu_mark", "m_IsuMarkObj");
  find(m_DialHakoFutaObj, "dial_hako_futa", "m_DialHakoFutaObj");
  for (std::size_t i = 0; i < m_DialHakoDialObj.size(); ++i)
    find(m_DialHakoDialObj[i], "dial_hako_dial" + std::to_string(i + 1), "m_DialHakoDialObj");
  find(m_KinkoDialObj, "kinko_hiraki/kinko_dial", "m_KinkoDialObj");
  find(m_KinkoLampObj, "NoBakeStaticObj/kinko_lamp", "m_KinkoLampRenderer");
  find(m_KinkoDiaUgokuDaiObj, "kinko_dia_ugoku_dai", "m_KinkoDiaUgokuDaiObj");
  find(m_GetItemBigDiaObj, "kinko_dia_ugoku_dai/get_item_big_dia", "m_GetItemBigDiaObj");
  find(m_SetItemBigDiaNisemonoObj, "kinko_dia_ugoku_dai/set_item_big_dia_nisemono",
       "m_SetItemBigDiaNisemonoObj");
  find(m_TsutiYamaObj, "NoBakeStaticObj/tsuti_yama", "m_TsutiYamaObj");
  find(m_TsutiYamaHottaObj, "NoBakeStaticObj/tsuti_yama_hotta", "m_TsutiYamaHottaObj");
  find(m_TorokkoObj, "torokko", "m_TorokkoObj");
  find(m_SetItemBoltObj, "torokko/set_item_bolt", "m_SetItemBoltObj");
  find(m_SetItemTorokkoSharinObj, "torokko/set_item_torokko_sharin", "m_SetItemTorokkoSharinObj");
  find(m_AnimeItemSupanaBoltObj, "anime_item_supana_bolt", "m_AnimeItemSupanaBoltObj");
  find(m_AnimeItemSupanaObj, "anime_item_supana_bolt/anime_item_supana", "m_AnimeItemSupanaObj");
  find(m_PendantoObj, "pendanto", "m_PendantoObj");
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    find(m_ToriOkimonoDaizaObj[i], "tori_okimono_daiza" + n, "m_ToriOkimonoDaizaObj");
    find(m_SetItemToriOkimonoObj[i], "tori_okimono_daiza" + n + "/set_item_tori_okimono" + n,
         "m_SetItemToriOkimonoObj");
    for (std::size_t j = 0; j < 4; ++j) {
      const std::string field = "m_MadoButtonRenderer" + n;
      find(m_MadoButtonObj[i][j], "mado_buttonGRP/mado_button" + n + "_" + std::to_string(j + 1),
           field.c_str());
    }
  }
  find(m_AnimeItemPickelObj, "anime_item_pickel", "m_AnimeItemPickelObj");
  find(m_SetItemKosekiObj, "NoBakeStaticObj/set_item_koseki", "m_SetItemKosekiObj");
  find(m_GetItemJewel3KanetsumaeObj, "NoBakeStaticObj/get_item_jewel3_kanetsumae",
       "m_GetItemJewel3KanetsumaeObj");
  find(m_KosekiKakeraObj, "NoBakeStaticObj/koseki_kakera", "m_KosekiKakeraObj");
  find(m_SetItemKosekiPeriObj, "NoBakeStaticObj/set_item_koseki_peri", "m_SetItemKosekiPeriObj");
  find(m_GetItemJewel4Obj, "NoBakeStaticObj/get_item_jewel4", "m_GetItemJewel4Obj");
  find(m_KosekiKakeraPeriObj, "NoBakeStaticObj/koseki_kakera_peri", "m_KosekiKakeraPeriObj");
  find(m_KobutsuHammerObj, "kobutsu_hammer", "m_KobutsuHammerObj");
  find(m_Tagane1Obj, "tagane1", "m_Tagane1Obj");
  find(m_Tagane2Obj, "tagane2", "m_Tagane2Obj");
  find(m_KanetsukiHatchObj, "kanetsuki_hatch", "m_KanetsukiHatchObj");
  find(m_SetItemJewel3KanetsumaeObj, "NoBakeStaticObj/set_item_jewel3_kanetsumae",
       "m_SetItemJewel3KanetsumaeObj");
  find(m_GetItemJewel3Obj, "NoBakeStaticObj/get_item_jewel3", "m_GetItemJewel3Obj");
  find(m_SetItemJewel2Obj, "NoBakeStaticObj/set_item_jewel2", "m_SetItemJewel2Obj");
  find(m_GetItemJewel2HeatObj, "NoBakeStaticObj/get_item_jewel2_heat", "m_GetItemJewel2HeatObj");
  for (std::size_t i = 0; i < m_SetBoardJewelObj.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string field = "m_SetBoardJewel" + n + "Obj";
    find(m_SetBoardJewelObj[i], "NoBakeStaticObj/set_board_jewel" + n, field.c_str());
  }
  find(m_AnimeItemLastKey, "anime_item_lastkey", "m_AnimeItemLastKey");
  find(m_DoorSlideObj, "door/door_slide_ita", "m_DoorSlideObj");
  find(m_DoorObj, "door", "m_DoorObj");
  find(m_KozanHorutokoObj, "BakeNoTokiDakeLightStatic/floor_kozan_horutoko", "m_KozanHorutokoObj");
  find(m_AnimeLampKeyObj, "anime_item_lamp_key", "m_AnimeLampKeyObj");
  find(m_SetItemLampKeyObj, "NoBakeStaticObj/set_item_lamp_key", "m_SetItemLampKeyObj");
  for (std::size_t i = 0; i < m_HondanaBookObj.size(); ++i)
    find(m_HondanaBookObj[i], "hondana_book" + std::to_string(i + 1), "m_HondanaBookObj");
  find(m_EffKanetsuFireObj, "EffectObject/EFF_KanetsuFire", "m_EffKanetsuFireObj");
  find(m_KinkoDialButtonGRPObj, "kinko_hiraki/kinko_dial/kinko_dial_buttonGRP",
       "m_KinkoDialButtonGRPObj");
  find(m_KinkoDialButtonObj, "kinko_dial_button", "m_KinkoDialButtonObj");
  find(m_SetItemRockObj, "NoBakeStaticObj/set_item_rock", "m_SetItemRockObj");
  find(m_SetKakoItemRockObj, "NoBakeStaticObj/set_kako_item_rock", "m_SetKakoItemRockObj");
  find(m_PoliceCarObj, "SotoObj/police_car", "m_PoliceCarObj");

  // Objects that exist only for baking the lighting.
  if (engine::GameObject* bake = gameObject().FindChild("BakeNoTokiDakeActive"))
    bake->SetActive(false);

  // Rest poses.
  auto pos = [](const engine::ObjectRef& ref) {
    return ref ? ref->localPosition : glm::vec3(0.0f);
  };
  hondanaGatePosBK_ = pos(m_HondanaGateObj);
  attacheCasePosBK_ = pos(m_AttacheCaseObj);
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
  for (std::size_t i = 0; i < 4; ++i) hondanaBookPosBK_[i] = pos(m_HondanaBookObj[i]);
}

void RoomController::Update() {}

// ---- Shared by every chain ----

void RoomController::MoveScreen(int screen, float seconds) {
  StartCoroutine([](RoomController* self, int to, float wait) -> engine::Co {
    co_await engine::WaitSeconds{wait};
    self->GoToScreen(to);
  }(this, screen, seconds));
}

void RoomController::GoToScreen(int screen) {
  SendToTag(tags::PanelWall, msgs::OnScreenButton, screen);
}

void RoomController::RaiseEvent(int eventNo) {
  ApplicationController::Shared().SaveEventInfoProc(world().store(), eventNo);
}

bool RoomController::EventOn(int eventNo) const {
  return IsEventOn(ApplicationController::Shared(), eventNo);
}

engine::EffectPool* RoomController::Effects() {
  engine::EffectPool* pool = engine::EffectPool::Named(world(), kEffectPool);
  if (!pool)
    world().log().Once(engine::LogLevel::Warning, "room: the scene has no effect pool \"Effect\"");
  return pool;
}

engine::ObjectRef RoomController::SpawnEffect(const char* templateName, const glm::vec3& position,
                                              const glm::vec3& eulerDegrees) {
  engine::EffectPool* pool = Effects();
  if (!pool) return {};
  return engine::ObjectRef(pool->Spawn(templateName, position, eulerDegrees));
}

engine::ScreenTransition* RoomController::Transition() {
  return engine::ScreenTransition::OfMainCamera(world());
}

}  // namespace game::room
