#pragma once

#include <memory>
#include <string>

#include "engine/services/DeviceClock.h"

namespace engine {

// What the game may ask of the device it runs on.
struct Device {
  int screenWidth = 1080;             // pixels
  int screenHeight = 1920;            // pixels
  std::string systemLanguage = "en";  // a language code such as "ja", "zh-Hant" or "pt-BR"
  bool developmentBuild = false;
  // The developer switch given at launch (a tester's build); the game adds its own authored one.
  bool developerSwitch = false;
  bool multiTouch = true;  // the game switches it off; the input layer honours it
  // The clock of the device; the machine's own local time when none is given.
  std::shared_ptr<const DeviceClock> clock;

  LocalTime LocalTimeNow() const { return clock ? clock->Now() : SystemClock{}.Now(); }
};

}  // namespace engine
