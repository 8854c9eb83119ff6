/*
 * Stages the room for one page of a hint or an answer. SetHintPage first tells the parent about
 * the item background, then sends up to two authored messages by tag and two by object path, and
 * last opens or closes the drawer and door groups through their numbered tags. Two tables of
 * member pointers tie the group numbers to the switch fields, and the field registration, the
 * sending loops and the header's queries all go through them.
 */
#include "game/hints/HintPage.h"

#include <string>

#include "engine/scene/World.h"
#include "game/core/Tags.h"
#include "game/hints/HintMessages.h"
#include "game/hints/RoomObjects.h"

namespace game {

using P = HintPage;
// Row n - 1 belongs to group n, so the order matters. If kGroupCount grew without new rows here,
// the loops would read through null member pointers.
const HintPage::Switches HintPage::kHikidashi[] = {
    {&P::m_OnHikidashi1Open, &P::m_OnHikidashi1Close},
    {&P::m_OnHikidashi2Open, &P::m_OnHikidashi2Close},
    {&P::m_OnHikidashi3Open, &P::m_OnHikidashi3Close},
    {&P::m_OnHikidashi4Open, &P::m_OnHikidashi4Close},
    {&P::m_OnHikidashi5Open, &P::m_OnHikidashi5Close},
    {&P::m_OnHikidashi6Open, &P::m_OnHikidashi6Close},
    {&P::m_OnHikidashi7Open, &P::m_OnHikidashi7Close},
    {&P::m_OnHikidashi8Open, &P::m_OnHikidashi8Close},
};
const HintPage::Switches HintPage::kHiraki[] = {
    {&P::m_OnHiraki1Open, &P::m_OnHiraki1Close}, {&P::m_OnHiraki2Open, &P::m_OnHiraki2Close},
    {&P::m_OnHiraki3Open, &P::m_OnHiraki3Close}, {&P::m_OnHiraki4Open, &P::m_OnHiraki4Close},
    {&P::m_OnHiraki5Open, &P::m_OnHiraki5Close}, {&P::m_OnHiraki6Open, &P::m_OnHiraki6Close},
    {&P::m_OnHiraki7Open, &P::m_OnHiraki7Close}, {&P::m_OnHiraki8Open, &P::m_OnHiraki8Close},
};

void HintPage::Describe(engine::TypeBuilder<HintPage>& b) {
  b.Field("m_OnSendTag1", &P::m_OnSendTag1)
      .Field("m_SendTag1", &P::m_SendTag1)
      .Field("m_SendMessage1", &P::m_SendMessage1)
      .Field("m_OnSendTag2", &P::m_OnSendTag2)
      .Field("m_SendTag2", &P::m_SendTag2)
      .Field("m_SendMessage2", &P::m_SendMessage2)
      .Field("m_OnSendPass1", &P::m_OnSendPass1)
      .Field("m_SendPass1", &P::m_SendPass1)
      .Field("m_SendMessagePass1", &P::m_SendMessagePass1)
      .Field("m_OnSendPass2", &P::m_OnSendPass2)
      .Field("m_SendPass2", &P::m_SendPass2)
      .Field("m_SendMessagePass2", &P::m_SendMessagePass2)
      .Field("m_OnDispItemBG", &P::m_OnDispItemBG);
  // For n = 3 this binds "m_OnHikidashi3Open" to the open switch in row 2, so the authored names
  // must keep this pattern.
  for (int n = 1; n <= staging::kGroupCount; ++n) {
    const std::string i = std::to_string(n);
    b.Field(("m_OnHikidashi" + i + "Open").c_str(), kHikidashi[n - 1].open)
        .Field(("m_OnHikidashi" + i + "Close").c_str(), kHikidashi[n - 1].close)
        .Field(("m_OnHiraki" + i + "Open").c_str(), kHiraki[n - 1].open)
        .Field(("m_OnHiraki" + i + "Close").c_str(), kHiraki[n - 1].close);
  }
  b.Handler(msgs::SetHintPage, &P::SetHintPage);
}

void HintPage::SendToPath(const std::string& path, const std::string& message) const {
  // A path that leads to no object is skipped and sends nothing.
  if (engine::GameObject* target = FindRoomObject(world(), path)) SendTo(target, message);
}

void HintPage::SetHintPage() {
  // Sent for false as well, so that a page without the background hides the one a previous page
  // showed.
  SendTo(gameObject().parent(), msgs::SetDispItemBG, m_OnDispItemBG);
  // The switch decides, not the text: a tag that is filled in has no effect while its switch is
  // off.
  if (m_OnSendTag1) SendToTag(m_SendTag1, m_SendMessage1);
  if (m_OnSendTag2) SendToTag(m_SendTag2, m_SendMessage2);
  if (m_OnSendPass1) SendToPath(m_SendPass1, m_SendMessagePass1);
  if (m_OnSendPass2) SendToPath(m_SendPass2, m_SendMessagePass2);
  for (int n = 1; n <= staging::kGroupCount; ++n) {
    const std::string tag = "Hikidashi" + std::to_string(n);
    // The two switches are independent; a page with both set sends open first and close second.
    if (OpensHikidashi(n)) SendToTag(tag, staging::OpenStateHikidashi.name);
    if (ClosesHikidashi(n)) SendToTag(tag, staging::CloseStateHikidashi.name);
  }
  for (int n = 1; n <= staging::kGroupCount; ++n) {
    const std::string tag = "Hiraki" + std::to_string(n);
    if (OpensHiraki(n)) SendToTag(tag, staging::OpenStateHiraki.name);
    if (ClosesHiraki(n)) SendToTag(tag, staging::CloseStateHiraki.name);
  }
}

}  // namespace game
