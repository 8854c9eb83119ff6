#pragma once

#include <string>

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
};

}  // namespace engine
