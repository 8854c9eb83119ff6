#pragma once

namespace engine {
class World;
}

namespace desktop {

// What a key of the keyboard stands for.
enum class GameKey {
  Menu,   // Esc: the menu opener that is shown (the title's or the game's)
  Left,   // the panel's left button
  Right,  // the panel's right button
  Back,   // the panel's back button
};

// Presses what the key stands for as a finger would: a tap at the centre of the element, through
// the same hit-testing as every tap, so that a key does nothing while its element is hidden or
// covered (by a board, say). True when a button took the tap.
bool PressKey(engine::World& world, GameKey key);

}  // namespace desktop
