#pragma once

#include <string>

#include "engine/core/Arg.h"

namespace game {

// Where the panel's left, right and back buttons of a screen lead, and its back rules.
struct MoveButtonInfo : engine::Record {
  int leftNo = 0;
  int rightNo = 0;
  int backNo = 0;
  bool onEventBack = false;
  int eventNo = 0;
  int eventBackNo = 0;
  bool onBeforeBack = false;
  bool onBackSendMessage = false;
  std::string backSendTag;
  std::string backSendMessage;

  // Whether any of the three panel buttons leads somewhere.
  bool HasButton() const { return leftNo != 0 || rightNo != 0 || backNo != 0; }

  std::string Describe() const override {
    std::string s = "left=" + std::to_string(leftNo) + " right=" + std::to_string(rightNo) +
                    " back=" + std::to_string(backNo);
    if (onEventBack)
      s += " eventBack=" + std::to_string(eventNo) + ":" + std::to_string(eventBackNo);
    if (onBeforeBack) s += " beforeBack";
    if (onBackSendMessage) s += " backMessage=" + backSendTag + ":" + backSendMessage;
    return s;
  }
};

}  // namespace game
