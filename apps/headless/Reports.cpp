#include "apps/headless/Reports.h"

#include <cstdio>

#include <span>
#include <string>

#include "apps/headless/StoreProbe.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameState.h"

namespace headless {
namespace {

std::string Flags(std::span<const bool> flags) {
  std::string text;
  text.reserve(flags.size());
  for (bool f : flags) text += f ? '1' : '0';
  return text;
}

std::string Digits(std::span<const int> values) {
  std::string text;
  text.reserve(values.size());
  for (int v : values) text += v >= 0 && v <= 9 ? static_cast<char>('0' + v) : '?';
  return text;
}

std::string Numbers(std::span<const int> values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ' ';
    text += std::to_string(values[i]);
  }
  return text;
}

// A component as the tree shows it: its type, what a tap or a reader needs to know about it.
std::string DescribeComponent(const engine::Component& component) {
  std::string text = component.type().name;
  if (const auto* label = dynamic_cast<const engine::Text*>(&component))
    text += " \"" + label->Shown() + "\"";
  if (const auto* button = dynamic_cast<const engine::Button*>(&component);
      button && !button->m_Interactable)
    text += " (not interactable)";
  if (!component.enabled()) text += " (off)";
  return text;
}

void WriteObjectLine(const engine::GameObject& object, int depth, std::ostream& out) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name();
  if (!object.tag().empty()) out << " #" << object.tag().str();
  if (!object.components().empty()) {
    out << " [";
    for (std::size_t i = 0; i < object.components().size(); ++i) {
      if (i > 0) out << ", ";
      out << DescribeComponent(*object.components()[i]);
    }
    out << ']';
  }
}

void WriteShownTree(const engine::GameObject& object, int depth, std::ostream& out) {
  if (!object.activeSelf() || object.destroyed()) return;
  WriteObjectLine(object, depth, out);
  out << '\n';
  for (const auto& child : object.children()) WriteShownTree(*child, depth + 1, out);
}

}  // namespace

void WriteState(const game::GameState& state, std::ostream& out) {
  out << "screen " << state.nowScreenNo << ' ' << state.beforeScreenNo << '\n';
  out << "lock " << (state.onMoveLock ? 1 : 0) << '\n';
  out << "events " << Flags(state.eventInfo) << '\n';
  out << "items " << Digits(state.itemInfo) << '\n';
  out << "slots " << Numbers(state.itemTBL) << '\n';
  out << "hints " << Flags(state.hintInfo) << '\n';
  out << "answers " << Flags(state.answerInfo) << '\n';
}

std::vector<std::pair<std::string, std::string>> RecordValues(const game::GameState& s) {
  const auto number = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return std::string(buf);
  };
  const auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
  std::string dial;
  for (int d : s.shikakeNekoDial) dial += std::to_string(d);
  return {{"versionNo", std::to_string(s.versionNo)},
          {"buildNo", std::to_string(s.buildNo)},
          {"noAds", flag(s.noAds)},
          {"soundOn", std::to_string(s.soundOn)},
          {"musicVolume", number(s.musicVolume)},
          {"effectVolume", number(s.effectVolume)},
          {"language", std::to_string(s.language)},
          {"saveGameOn", std::to_string(s.saveGameOn)},
          {"onNewGame", flag(s.onNewGame)},
          {"onAspect34", flag(s.onAspect34)},
          {"onAspect919", flag(s.onAspect919)},
          {"onAspect12", flag(s.onAspect12)},
          {"onMoveLock", flag(s.onMoveLock)},
          {"hintNo", std::to_string(s.hintNo)},
          {"nowScreenNo", std::to_string(s.nowScreenNo)},
          {"beforeScreenNo", std::to_string(s.beforeScreenNo)},
          {"moveScreenButton", std::to_string(s.moveScreenButton)},
          {"onDebugMode", flag(s.onDebugMode)},
          {"m_OnDispButtonArea", flag(s.m_OnDispButtonArea)},
          {"shikakeNekoDial", dial}};
}

void WriteRecord(const game::GameState& state, std::ostream& out) {
  for (const auto& [name, value] : RecordValues(state)) out << name << ' ' << value << '\n';
}

void WriteStore(const engine::KeyValueStore& store, std::ostream& out) {
  for (const std::string& key : store.Keys())
    out << key << " = " << DescribeStored(store, key) << '\n';
}

void WriteTree(const engine::World& world, const engine::GameObject* root, std::ostream& out) {
  if (!root) {
    for (const auto& r : world.roots()) WriteShownTree(*r, 0, out);
    return;
  }
  if (!root->activeInHierarchy()) {
    WriteObjectLine(*root, 0, out);
    out << " (hidden)\n";
    return;
  }
  WriteShownTree(*root, 0, out);
}

}  // namespace headless
