#pragma once

#include <string_view>

#include "engine/scene/Message.h"
#include "game/navigation/ScreenController.h"

namespace game {
struct GameState;
}

namespace game::room {

// The base of the room's scripted screens: a screen controller whose tap handlers choose what a
// tap does from the events and item states of the moment, first rule that applies wins. It keeps
// no state of its own between taps. These are the steps the rules are written in.
class ScreenScript : public ScreenController {
 protected:
  GameState& state() const;
  bool On(int eventNo) const;
  bool Selected(int item) const;
  bool ItemIs(int item, int itemState) const;

  // Raises the event and saves the event table.
  void Raise(int eventNo);
  // Clears the event and saves the event table; the one way play takes an event back.
  void Clear(int eventNo);
  // To the item bar: into the bar, out of it, and placed in the room.
  void Give(int item) const;
  void Take(int item) const;
  void Put(int item) const;
  // Moves the view to a screen. Sent last: the panel replaces this screen at once.
  void Go(int screenNo) const;
  // A story step of the room.
  void ToRoom(engine::Msg<> message) const;
  // Hides the object at `path` below the room root; logged once and skipped when the room
  // lacks it.
  void HideInRoom(std::string_view path, std::string_view field) const;
};

}  // namespace game::room
