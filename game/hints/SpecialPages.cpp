/*
 * Stages the room for particular hints and answers through the virtual steps of HintPageSet.
 * BackUpObjectState typically finds the objects, stores their rotation, position or colour and
 * sets a start state; SetObjectState adjusts them for m_PageNo; RestoreObject writes the stored
 * values back. The carpet, sparkles and lamp flames are asked by message instead. Pages turn one
 * step at a time both ways, so a page often undoes what the following page changes. Objects that
 * were not found leave empty references, which the helpers skip.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/StateQueries.h"
#include "game/core/Tags.h"
#include "game/hints/HintFlags.h"
#include "game/hints/RoomObjects.h"
#include "game/hints/SpecialAnswers.h"
#include "game/hints/SpecialHints.h"

namespace game {
namespace {

const engine::Color kRed = engine::Color::FromRGBA8(233, 76, 76, 255);
const engine::Color kWhite = engine::Color::White();

// Takes degrees; glm builds the quaternion from Euler angles in radians, hence the conversion.
glm::quat Euler(float x, float y, float z) {
  return glm::quat(glm::radians(glm::vec3(x, y, z)));
}

void SetRotation(const engine::ObjectRef& o, const glm::quat& q) {
  if (o) o->localRotation = q;
}

// Points into the renderer's material, so writing through it recolours the object. nullptr for an
// empty reference or an object without a MeshRenderer.
engine::Color* ColorOf(const engine::ObjectRef& o) {
  auto* r = o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
  return r ? &r->material().color : nullptr;
}

void SetColor(const engine::ObjectRef& o, engine::Color c) {
  if (engine::Color* color = ColorOf(o)) *color = c;
}

// White for an object that has no colour to read. It does no harm as a backup, because SetColor
// skips the same object when it is put back.
engine::Color GetColor(const engine::ObjectRef& o) {
  const engine::Color* color = ColorOf(o);
  return color ? *color : kWhite;
}

// The "ForHelp" carpet messages leave this flag alone, so during a hint it still tells how the
// player has the carpet, and closing can rely on it instead of a stored copy.
bool CarpetOpen(const engine::World& world) {
  return ReadHintFlag(world, staging::Jyutan, "onOpenJyutan", 0) != 0;
}

// Pendant and carpet of hint 50 and answer 50: the pendant turned about over the lifted carpet.
template <class Page>
void StagePendantOverCarpet(Page& page, engine::ObjectRef& pendant, glm::quat& backup) {
  pendant = engine::ObjectRef(FindRoomObject(page.world(), "pendanto"));
  if (pendant) {
    // Stored before the turn; the other way round, closing would put back the staged 180 degrees.
    backup = pendant->localRotation;
    pendant->localRotation = Euler(0, 180, 0);
  }
  page.SendToTag(staging::Jyutan.name, staging::OpenStatusJyutanForHelp.name);
}

template <class Page>
void RestorePendantAndCarpet(Page& page, const engine::ObjectRef& pendant,
                             const glm::quat& backup) {
  // Does nothing if the pendant was not found, so the backup's initial value is not applied to
  // anything.
  SetRotation(pendant, backup);
  page.SendToTag(staging::Jyutan.name, CarpetOpen(page.world())
                                           ? staging::OpenStatusJyutanForHelp.name
                                           : staging::CloseStatusJyutanForHelp.name);
}

}  // namespace

// ------------------------------------------------------------------ hints

void Hint12::SetObjectState() {
  // Each page sets what its neighbours may have left. Page 1 hides the jewel for a player coming
  // back from page 2, and page 2 hides the pearl that page 1 showed. Page 0 need not touch the
  // jewel, as page 1 has already hidden it.
  switch (m_PageNo) {
    case 0:
      SendToTag(tags::RoomController, staging::UnDispEffShinyStarPearlForHint);
      break;
    case 1:
      SendToTag(tags::RoomController, staging::DispEffShinyStarPearlForHint);
      SendToTag(tags::CharaBird, staging::UnDispEffJewelForHint);
      break;
    case 2:
      SendToTag(tags::RoomController, staging::UnDispEffShinyStarPearlForHint);
      SendToTag(tags::CharaBird, staging::DispEffJewelForHint);
      break;
    default:
      break;
  }
}

void Hint13::BackUpObjectState() {
  // The base step hides the sparkles, so it has to run first or it would hide the jewel shown
  // here.
  HintBase::BackUpObjectState();
  SendToTag(tags::CharaBird, staging::DispEffJewelForHint);
}

void Hint28::SetStartPage() {
  const GameState& gs = ApplicationController::Shared();
  const bool taken = IsEventOn(gs, 27);
  const bool placed = IsItemInState(gs, Const::Item::BIG_DIAMOND, Const::ItemInfo::PUT_ITEM);
  // With event 27 on and the diamond not put back, first and last page are both 4, so neither
  // arrow has a page to turn to. In the other cases the pages run from 0 to 3.
  const int first = !taken || placed ? 0 : 4;
  // LastPage() returns this, so it must be set here, before the first DispPage chooses the arrows.
  m_LastPageNo = !taken || placed ? 3 : 4;
  m_PageNo = first;
  m_StartPageNo = first;
}

void Hint29::BackUpObjectState() {
  HintBase::BackUpObjectState();
  // The loupe is a child of the hint itself and not of the room, so there is nothing to restore on
  // closing.
  m_LoupeObj = engine::ObjectRef(gameObject().FindChild("LoupeObj"));
  engine::SetActive(m_LoupeObj, false);
}

void Hint29::SetObjectState() {
  // Page 2 hides the loupe again for a player coming back from page 3. Pages after 3 leave it
  // shown.
  if (m_PageNo == 2) engine::SetActive(m_LoupeObj, false);
  if (m_PageNo == 3) engine::SetActive(m_LoupeObj, true);
}

void Hint48::BackUpObjectState() {
  HintBase::BackUpObjectState();
  m_PendantoObj = engine::ObjectRef(RoomObject("pendanto"));
  // The rotation is read before the next line turns the pendant to its front.
  if (m_PendantoObj) m_PendantoRotateBK = m_PendantoObj->localRotation;
  SetRotation(m_PendantoObj, Euler(0, 0, 0));
}

void Hint48::SetObjectState() {
  // Page 1 undoes page 2's turn when paging back. Page 0 needs no case, since it is reached from
  // the start state or from page 1, and both show the front.
  if (m_PageNo == 1) SetRotation(m_PendantoObj, Euler(0, 0, 0));
  if (m_PageNo == 2) SetRotation(m_PendantoObj, Euler(0, 180, 0));
}

void Hint48::RestoreObject() {
  HintBase::RestoreObject();
  SetRotation(m_PendantoObj, m_PendantoRotateBK);
}

void Hint49::BackUpObjectState() {
  HintBase::BackUpObjectState();
  SendToTag(staging::Jyutan, staging::CloseStatusJyutanForHelp);
}

void Hint49::SetObjectState() {
  // The carpet already lies flat from the start; this lays it down again on the way back from page
  // 2. Later pages keep it lifted.
  if (m_PageNo == 1) SendToTag(staging::Jyutan, staging::CloseStatusJyutanForHelp);
  if (m_PageNo == 2) SendToTag(staging::Jyutan, staging::OpenStatusJyutanForHelp);
}

void Hint49::RestoreObject() {
  HintBase::RestoreObject();
  SendToTag(staging::Jyutan, CarpetOpen(world()) ? staging::OpenStatusJyutanForHelp
                                                 : staging::CloseStatusJyutanForHelp);
}

void HintOverCarpet::BackUpObjectState() {
  HintBase::BackUpObjectState();
  // There is no step per page here: the carpet lifted once at the start stays so until
  // RestoreObject.
  SendToTag(staging::Jyutan, staging::OpenStatusJyutanForHelp);
}

void HintOverCarpet::RestoreObject() {
  HintBase::RestoreObject();
  SendToTag(staging::Jyutan, CarpetOpen(world()) ? staging::OpenStatusJyutanForHelp
                                                 : staging::CloseStatusJyutanForHelp);
}

void Hint50::BackUpObjectState() {
  HintBase::BackUpObjectState();
  StagePendantOverCarpet(*this, m_PendantoObj, m_PendantoRotateBK);
}

void Hint50::RestoreObject() {
  HintBase::RestoreObject();
  RestorePendantAndCarpet(*this, m_PendantoObj, m_PendantoRotateBK);
}

void Hint59::BackUpObjectState() {
  HintBase::BackUpObjectState();
  SendToTag(staging::KozanController, staging::DispEffLampFlame);
}

namespace {
bool MineBright(const engine::World& world) {
  return ReadHintFlag(world, staging::KozanController, "m_LightStatus", Const::Kozan::AKARUI) ==
         Const::Kozan::AKARUI;
}
}  // namespace

void Hint60::BackUpObjectState() {
  HintBase::BackUpObjectState();
  // In a dark mine no message is sent and the flames stay as they are.
  if (MineBright(world())) SendToTag(staging::KozanController, staging::DispEffLampFlame);
}

void Hint60::RestoreObject() {
  HintBase::RestoreObject();
  // The light is tested anew on closing. If the mine is bright, the flames are left burning.
  if (!MineBright(world())) SendToTag(staging::KozanController, staging::UnDispEffLampFlame);
}

// ------------------------------------------------------------------ answers

void Answer2::BackUpObjectState() {
  AnswerBase::BackUpObjectState();
  for (std::size_t i = 0; i < m_HondanaBookObj.size(); ++i) {
    // Object names count from 1 and the arrays from 0: index 0 is "hondana_book1".
    m_HondanaBookObj[i] = engine::ObjectRef(RoomObject("hondana_book" + std::to_string(i + 1)));
    engine::GameObject* book = m_HondanaBookObj[i].get();
    if (!book) continue;
    // The whole position is stored although just z changes, so restoring is a plain assignment.
    // Book 1, for example, goes to z = -2.439492 and keeps its x and y.
    m_HondanaBookPosBK[i] = book->localPosition;
    book->localPosition.z = m_SeikaiPos[i];
  }
}

void Answer2::RestoreObject() {
  AnswerBase::RestoreObject();
  // A book not found at the start is skipped here too, so its zero backup is not used.
  for (std::size_t i = 0; i < m_HondanaBookObj.size(); ++i)
    if (engine::GameObject* book = m_HondanaBookObj[i].get())
      book->localPosition = m_HondanaBookPosBK[i];
}

// Rows count from 0 here but from 1 in Paint; a value other than 0 to 2 gives the fourth row.
std::array<engine::Color, 4>& Answer15::RowBK(int r) {
  switch (r) {
    case 0:
      return m_Mado1ColorBK;
    case 1:
      return m_Mado2ColorBK;
    case 2:
      return m_Mado3ColorBK;
    default:
      return m_Mado4ColorBK;
  }
}

// Row and columns count from 1 and both ends are included: Paint(4, 1, 3, kRed) colours
// m_MadoButtonObj[3][0] to [3][2]. The caller must stay within 1 to 4, as nothing is checked.
void Answer15::Paint(int row, int from, int to, engine::Color color) {
  for (int c = from; c <= to; ++c)
    SetColor(m_MadoButtonObj[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c - 1)],
             color);
}

void Answer15::BackUpObjectState() {
  AnswerBase::BackUpObjectState();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      // r = 1, c = 2 looks up "mado_buttonGRP/mado_button2_3". The slash means that just this
      // exact path is tried, without a search by name.
      auto& ref = m_MadoButtonObj[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      ref = engine::ObjectRef(RoomObject("mado_buttonGRP/mado_button" + std::to_string(r + 1) +
                                         "_" + std::to_string(c + 1)));
      // The colour must be read before the button is painted white.
      RowBK(r)[static_cast<std::size_t>(c)] = GetColor(ref);
      SetColor(ref, kWhite);
    }
}

void Answer15::SetObjectState() {
  // Odd pages light a row; the even pages from 2 to 6 whiten the row that the next page lights.
  // Going forward that whitening changes nothing, but coming back from page 3 to page 2 it puts
  // row 2 out while row 1 keeps its red button.
  switch (m_PageNo) {
    case 0:  // back from page 1: the start state again
      for (int r = 1; r <= 4; ++r) Paint(r, 1, 4, kWhite);
      break;
    case 1:
      Paint(1, 1, 1, kRed);
      break;
    case 2:
      Paint(2, 1, 4, kWhite);
      break;
    case 3:
      Paint(2, 1, 4, kRed);
      break;
    case 4:
      Paint(3, 1, 2, kWhite);
      break;
    case 5:
      Paint(3, 1, 2, kRed);
      break;
    case 6:
      Paint(4, 1, 3, kWhite);
      break;
    case 7:
      Paint(4, 1, 3, kRed);
      break;
    default:
      break;
  }
}

void Answer15::RestoreObject() {
  AnswerBase::RestoreObject();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      SetColor(m_MadoButtonObj[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
               RowBK(r)[static_cast<std::size_t>(c)]);
}

float Answer20::AngleOf(int value) const {
  if (value < 0 || value >= static_cast<int>(m_Kakudo.size())) return 0.0f;
  return m_Kakudo[static_cast<std::size_t>(value)];
}

// Dials count from 1 and turn about their z axis; the angle is absolute, so repeating a page does
// not add to it.
void Answer20::Turn(int dial, float degrees) {
  SetRotation(m_DialObj[static_cast<std::size_t>(dial - 1)], Euler(0, 0, degrees));
}

void Answer20::BackUpObjectState() {
  AnswerBase::BackUpObjectState();
  for (std::size_t i = 0; i < m_DialObj.size(); ++i) {
    m_DialObj[i] = engine::ObjectRef(RoomObject("dial_hako_dial" + std::to_string(i + 1)));
    // Stored before the dial is set to 0, which is the start state page 0 shows.
    if (m_DialObj[i]) m_DialRotateBK[i] = m_DialObj[i]->localRotation;
    SetRotation(m_DialObj[i], Euler(0, 0, 0));
  }
}

void Answer20::SetObjectState() {
  const auto& solution = ApplicationController::Shared().shikakeNekoDial;
  // Solution index i belongs to dial i + 1. If solution[0] is 2, value(0) is m_Kakudo[2] and page
  // 1 turns dial 1 to 90 degrees.
  const auto value = [&](std::size_t i) { return AngleOf(solution[i]); };
  // Pages 1, 3 and 5 set a pair of dials; pages 2 and 4 zero the pair the next page sets. Coming
  // back from page 3 to page 2 so returns dials 3 and 4 to 0 and leaves dials 1 and 2 solved.
  switch (m_PageNo) {
    case 0:  // back from page 1: the start state again
      for (int d = 1; d <= 6; ++d) Turn(d, 0);
      break;
    case 1:
      Turn(1, value(0));
      Turn(2, value(1));
      break;
    case 2:
      Turn(3, 0);
      Turn(4, 0);
      break;
    case 3:
      Turn(3, value(2));
      Turn(4, value(3));
      break;
    case 4:
      Turn(5, 0);
      Turn(6, 0);
      break;
    case 5:
      Turn(5, value(4));
      Turn(6, value(5));
      break;
    default:
      break;
  }
}

void Answer20::RestoreObject() {
  AnswerBase::RestoreObject();
  for (std::size_t i = 0; i < m_DialObj.size(); ++i) SetRotation(m_DialObj[i], m_DialRotateBK[i]);
}

void Answer50::BackUpObjectState() {
  AnswerBase::BackUpObjectState();
  StagePendantOverCarpet(*this, m_PendantoObj, m_PendantoRotateBK);
}

void Answer50::RestoreObject() {
  AnswerBase::RestoreObject();
  RestorePendantAndCarpet(*this, m_PendantoObj, m_PendantoRotateBK);
}

// Sets all four stands, with absolute angles about the y axis, so the result does not depend on
// how they stood before.
void Answer57::Turn(const std::array<float, 4>& y) {
  for (std::size_t i = 0; i < m_DaizaObj.size(); ++i) SetRotation(m_DaizaObj[i], Euler(0, y[i], 0));
}

void Answer57::BackUpObjectState() {
  AnswerBase::BackUpObjectState();
  for (std::size_t i = 0; i < m_DaizaObj.size(); ++i) {
    m_DaizaObj[i] = engine::ObjectRef(RoomObject("tori_okimono_daiza" + std::to_string(i + 1)));
    // The stands are stored but not turned, so page 0 shows them as they were and can use the
    // backup as its start state.
    if (m_DaizaObj[i]) m_DaizaRotateBK[i] = m_DaizaObj[i]->localRotation;
  }
}

void Answer57::SetObjectState() {
  switch (m_PageNo) {
    case 0:  // back from page 1: the stands as the player left them
      for (std::size_t i = 0; i < m_DaizaObj.size(); ++i)
        SetRotation(m_DaizaObj[i], m_DaizaRotateBK[i]);
      break;
    case 1:
      Turn({90, 0, 0, 0});
      break;
    case 3:
    // Pages 3 and 5 share one pose: the second stand has joined the first. Page 7 adds the fourth
    // at 180 degrees, while the third stays at 0.
    case 5:
      Turn({90, -135, 0, 0});
      break;
    case 7:
      Turn({90, -135, 0, 180});
      break;
    default:
      break;
  }
}

void Answer57::RestoreObject() {
  AnswerBase::RestoreObject();
  for (std::size_t i = 0; i < m_DaizaObj.size(); ++i)
    SetRotation(m_DaizaObj[i], m_DaizaRotateBK[i]);
}

void Answer59::BackUpObjectState() {
  AnswerBase::BackUpObjectState();
  SendToTag(staging::KozanController, staging::DispEffLampFlame);
}

void Answer73::Describe(engine::TypeBuilder<Answer73>& b) {
  DescribeAnswer(b);
  b.Field("m_OffColor", &Answer73::m_OffColor).Field("m_OnColor", &Answer73::m_OnColor);
}

// Buttons count from 1, like the numbers in the page tables, so 0 must not reach this.
void Answer73::Paint(int button, engine::Color color) {
  SetColor(m_DoorButtonObj[static_cast<std::size_t>(button - 1)], color);
}

void Answer73::BackUpObjectState() {
  AnswerBase::BackUpObjectState();
  for (std::size_t i = 0; i < m_DoorButtonObj.size(); ++i) {
    m_DoorButtonObj[i] =
        engine::ObjectRef(RoomObject("door/door_shikake_button" + std::to_string(i + 1)));
    // Read before the off colour is painted, or closing would restore that colour instead of the
    // door's own.
    m_ColorBK[i] = GetColor(m_DoorButtonObj[i]);
    SetColor(m_DoorButtonObj[i], m_OffColor);
  }
}

void Answer73::SetObjectState() {
  // Page p lights kLit[p] and puts out kOut[p], the button page p + 1 lights (0: none).
  static constexpr int kLit[] = {0, 5, 2, 6, 4, 1, 3};
  static constexpr int kOut[] = {0, 2, 6, 4, 1, 3, 0};
  if (m_PageNo == 0) {  // back from page 1: the start state again
    for (int b = 1; b <= 6; ++b) Paint(b, m_OffColor);
    return;
  }
  // Keeps the lookups below within the seven entries of both tables; other pages leave the buttons
  // alone.
  if (m_PageNo < 1 || m_PageNo > 6) return;
  const auto p = static_cast<std::size_t>(m_PageNo);
  // Pages 1 to 3 light 5, 2 and 6 in turn. Coming back from page 3 to page 2 paints 2 again and
  // puts out 6, so 5 and 2 remain lit.
  Paint(kLit[p], m_OnColor);
  // The last page has no following button, and its 0 would give Paint an index below the array.
  if (kOut[p] != 0) Paint(kOut[p], m_OffColor);
}

void Answer73::RestoreObject() {
  AnswerBase::RestoreObject();
  for (std::size_t i = 0; i < m_DoorButtonObj.size(); ++i)
    SetColor(m_DoorButtonObj[i], m_ColorBK[i]);
}

}  // namespace game
