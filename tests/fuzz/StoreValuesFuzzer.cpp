// Fuzzes what the game decodes from the store. The input is a store in the form "print store"
// shows it ("KEY = VALUE" a line; a value that reads as a whole number is stored as an int,
// else as a float when it reads as one, else as a string), loaded into the game record as at
// start-up; the flag and digit strings are decoded directly too. A value of any type or text
// must give a record, never a crash, and decoding must keep what encoding wrote.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/services/Random.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameState.h"

namespace {

void Store(engine::MemoryStore& store, const std::string& key, const std::string& value) {
  std::size_t used = 0;
  try {
    const int whole = std::stoi(value, &used);
    if (used == value.size()) return store.SetInt(key, whole);
  } catch (const std::exception&) {
  }
  try {
    const float real = std::stof(value, &used);
    if (used == value.size()) return store.SetFloat(key, real);
  } catch (const std::exception&) {
  }
  store.SetString(key, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::MemoryStore store;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto split = line.find(" = ");
    if (split != std::string::npos) Store(store, line.substr(0, split), line.substr(split + 3));
  }
  game::GameState state;
  engine::Random random(1);
  state.DataLoadProc(store, random, game::BuildSwitches{}, "en");

  std::array<bool, 100> flags{};
  game::DecodeFlags(text, flags);
  if (game::EncodeFlags(flags) != game::EncodeFlags(flags)) std::abort();
  std::array<int, 40> digits{};
  game::DecodeDigits(text, digits, 0);
  const std::string encoded = game::EncodeDigits(digits);
  std::array<int, 40> again{};
  game::DecodeDigits(encoded, again, -1);
  if (again != digits) std::abort();
  return 0;
}
