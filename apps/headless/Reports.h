#pragma once

#include <ostream>

#include "apps/headless/RecordFields.h"

namespace engine {
class Audio;
class GameObject;
class KeyValueStore;
class World;
}  // namespace engine

namespace game {
struct GameState;
}

namespace headless {

// The reports of "print": fixed formats that walkthroughs and bug reports rely on.

// Seven lines: "screen NOW BEFORE", "lock 0|1", then the tables of the record ("events ",
// "items ", "slots ", "hints " and "answers " followed by the table as RecordValue shows it).
void WriteState(const game::GameState& state, std::ostream& out);

// One line per field of `report`, in the record's order: LABEL VALUE ("print record" and
// "print gimmicks"; "print state" adds the screen and the lock first).
void WriteReport(const game::GameState& state, RecordReport report, std::ostream& out);

// Every key of the store, sorted, one "KEY = VALUE" a line.
void WriteStore(const engine::KeyValueStore& store, std::ostream& out);

// What would be heard: "audio DEVICE" (with "suspended" when held), one "group NAME PARAMETER
// LEVEL dB" line per mixer group ("set" when the level comes through the parameter), then one
// "voice N CLIP GROUP loop|once at SECONDS s: LEVEL dB" line per started voice, with "paused" or
// "missing" (the clip cannot be loaded) at the end where it applies.
void WriteAudio(const engine::Audio& audio, std::ostream& out);

// The shown objects below `root` (every shown root when nullptr), one a line, indented by two
// spaces a level: the name, "#tag" when tagged, then the components in brackets. A hidden root
// is printed alone, marked "(hidden)".
void WriteTree(const engine::World& world, const engine::GameObject* root, std::ostream& out);

}  // namespace headless
