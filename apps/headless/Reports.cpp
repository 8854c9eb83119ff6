/*
 * Writes the state of a running game as plain text lines, reading the record, the store, the scene
 * and the audio without changing them. The record's reports filter the one list that RecordValues
 * builds, so a field's text is made in a single place. The tree is written by recursion from the
 * roots or from one chosen object, and the audio report lists the mixer groups before the voices.
 */
#include "apps/headless/Reports.h"

#include <cstdio>
#include <string>

#include "apps/headless/StoreProbe.h"
#include "engine/audio/Audio.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameState.h"

namespace headless {
namespace {

// A component as the tree shows it: its type, what a tap or a reader needs to know about it.
std::string DescribeComponent(const engine::Component& component) {
  std::string text = component.type().name;
  if (const auto* label = dynamic_cast<const engine::Text*>(&component))
    text += " \"" + label->Shown() + "\"";
  // The cast finds a button of a derived type as well, and only the unusual state is marked, so a
  // button without the note can be pressed as far as this flag goes.
  if (const auto* button = dynamic_cast<const engine::Button*>(&component);
      button && !button->m_Interactable)
    text += " (not interactable)";
  if (!component.enabled()) text += " (off)";
  return text;
}

// Leaves the line open, because WriteTree adds "(hidden)" to it in one case and WriteShownTree
// ends it in the other.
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
  // Returning here drops the whole subtree, so children that are active themselves are not printed
  // under a hidden parent.
  if (!object.activeSelf() || object.destroyed()) return;
  WriteObjectLine(object, depth, out);
  out << '\n';
  for (const auto& child : object.children()) WriteShownTree(*child, depth + 1, out);
}

}  // namespace

void WriteState(const game::GameState& state, std::ostream& out) {
  out << "screen " << state.nowScreenNo << ' ' << state.beforeScreenNo << '\n';
  out << "lock " << (state.onMoveLock ? 1 : 0) << '\n';
  WriteReport(state, RecordReport::State, out);
}

void WriteReport(const game::GameState& state, RecordReport report, std::ostream& out) {
  for (const RecordValue& value : RecordValues(state))
    if (value.report == report) out << value.label << ' ' << value.text << '\n';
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
  // This test takes the parents into account, while WriteShownTree looks at the object's own
  // switch alone. Without it, an active object below a hidden parent would be printed as shown.
  if (!root->activeInHierarchy()) {
    WriteObjectLine(*root, 0, out);
    out << " (hidden)\n";
    return;
  }
  WriteShownTree(*root, 0, out);
}

}  // namespace headless

namespace headless {

namespace {
std::string Seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}
}  // namespace

void WriteAudio(const engine::Audio& audio, std::ostream& out) {
  // Unlike Seconds, which pads 1.5 to "1.50", this drops trailing zeros: -6.0 prints as "-6".
  const auto number = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return std::string(text);
  };
  out << "audio " << audio.device().Describe() << (audio.suspended() ? " suspended" : "") << '\n';
  for (const engine::MixerGroup& group : audio.mixer().groups()) {
    // The "-" stands in for an empty parameter, so the level stays the fourth word of the line
    // when the group's name is one word.
    out << "group " << group.name << ' ' << (group.parameter.empty() ? "-" : group.parameter) << ' '
        << number(engine::AudioMixer::Level(group)) << " dB" << (group.set ? " set" : "") << '\n';
  }
  for (const engine::HeardVoice& voice : audio.Heard()) {
    // A voice without a group of its own is listed under the mixer's first group, so the mixer
    // must have at least one when such a voice is heard.
    const std::string& group =
        voice.settings.group.empty() ? audio.mixer().groups().front().name : voice.settings.group;
    out << "voice " << voice.voice << ' ' << voice.settings.clip << ' ' << group << ' '
        << (voice.settings.loop ? "loop" : "once") << " at " << Seconds(voice.position)
        << " s: " << number(voice.decibels) << " dB" << (voice.paused ? " paused" : "")
        << (voice.missing ? " missing" : "") << '\n';
  }
}

}  // namespace headless
