#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "game/hints/RoomStaging.h"

namespace game {

// One page of a hint or an answer ("Page1", "Page2", ...): when shown it tells the hint whether
// to show the item background, sends its authored messages and opens or closes drawer and door
// groups so that the detail it explains is in view.
class HintPage : public engine::Component {
 public:
  bool m_OnSendTag1 = false;
  std::string m_SendTag1, m_SendMessage1;
  bool m_OnSendTag2 = false;
  std::string m_SendTag2, m_SendMessage2;
  bool m_OnSendPass1 = false;
  std::string m_SendPass1, m_SendMessagePass1;
  bool m_OnSendPass2 = false;
  std::string m_SendPass2, m_SendMessagePass2;
  bool m_OnDispItemBG = false;
  bool m_OnHikidashi1Open = false, m_OnHikidashi1Close = false;
  bool m_OnHikidashi2Open = false, m_OnHikidashi2Close = false;
  bool m_OnHikidashi3Open = false, m_OnHikidashi3Close = false;
  bool m_OnHikidashi4Open = false, m_OnHikidashi4Close = false;
  bool m_OnHikidashi5Open = false, m_OnHikidashi5Close = false;
  bool m_OnHikidashi6Open = false, m_OnHikidashi6Close = false;
  bool m_OnHikidashi7Open = false, m_OnHikidashi7Close = false;
  bool m_OnHikidashi8Open = false, m_OnHikidashi8Close = false;
  bool m_OnHiraki1Open = false, m_OnHiraki1Close = false;
  bool m_OnHiraki2Open = false, m_OnHiraki2Close = false;
  bool m_OnHiraki3Open = false, m_OnHiraki3Close = false;
  bool m_OnHiraki4Open = false, m_OnHiraki4Close = false;
  bool m_OnHiraki5Open = false, m_OnHiraki5Close = false;
  bool m_OnHiraki6Open = false, m_OnHiraki6Close = false;
  bool m_OnHiraki7Open = false, m_OnHiraki7Close = false;
  bool m_OnHiraki8Open = false, m_OnHiraki8Close = false;

  static void Describe(engine::TypeBuilder<HintPage>& b);

  void SetHintPage();

  // The switches of group n (1 to 8), for the hint that keeps track of what its pages moved.
  bool OpensHikidashi(int n) const { return this->*kHikidashi[n - 1].open; }
  bool ClosesHikidashi(int n) const { return this->*kHikidashi[n - 1].close; }
  bool OpensHiraki(int n) const { return this->*kHiraki[n - 1].open; }
  bool ClosesHiraki(int n) const { return this->*kHiraki[n - 1].close; }

 private:
  struct Switches {
    bool HintPage::*open;
    bool HintPage::*close;
  };
  static const Switches kHikidashi[staging::kGroupCount];
  static const Switches kHiraki[staging::kGroupCount];
  void SendToPath(const std::string& path, const std::string& message) const;
};

// Marks an extra object of a page; it has no behaviour of its own.
class HintPageAddObj : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HintPageAddObj>&) {}
};

}  // namespace game
