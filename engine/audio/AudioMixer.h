#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Data;

// One group of the mixer: its sound is its players' sound at the group's level, passed on to
// the parent group. The master group has no parent.
struct MixerGroup {
  std::string name;
  int parent = -1;           // index of the parent group in the mixer; -1 for the master
  float level = 0.0f;        // the authored level in dB
  std::string parameter;     // the exposed parameter that sets the level from code; may be empty
  std::optional<float> set;  // the level set through the parameter, replacing the authored one
};

// The mixer: a tree of groups with levels in decibels. Code changes a level only through a
// group's exposed parameter, and clearing the parameter returns the group to its authored level
// (this is how mute is undone without forgetting the authored master level).
class AudioMixer {
 public:
  // The standard layout: "Master" (parameter "masterVol") with "Music" ("MusicVolume") and
  // "Effect" ("EffectVolume") below it, all at 0 dB.
  AudioMixer();
  // A layout as authored: {"groups": [{"name", "parent", "level", "parameter"}, ...]}, the master
  // first, every parent before its children. nullopt with the first fault in `error`.
  static std::optional<AudioMixer> FromData(const Data& data, std::string& error);

  // Sets the parameter's group to `decibels` (held between -80 and +20 dB); false when no
  // group exposes the parameter or the value is not a number.
  bool SetFloat(std::string_view parameter, float decibels);
  // Returns the parameter's group to its authored level; false when no group exposes it.
  bool ClearFloat(std::string_view parameter);
  // The parameter's group's current level; nullopt when no group exposes it.
  std::optional<float> GetFloat(std::string_view parameter) const;

  const MixerGroup* FindGroup(std::string_view name) const;
  const MixerGroup* FindParameter(std::string_view parameter) const;
  // A group's current level: the one set through its parameter, else the authored one.
  static float Level(const MixerGroup& group) { return group.set ? *group.set : group.level; }
  // What the group does to a sound on its way out: its level plus every parent's, in dB, or
  // silence when any of them is silent. An unknown or empty group name is the master.
  float OutputDecibels(std::string_view group) const;
  const std::vector<MixerGroup>& groups() const { return groups_; }

 private:
  explicit AudioMixer(std::vector<MixerGroup> groups) : groups_(std::move(groups)) {}
  MixerGroup* ByParameter(std::string_view parameter);

  std::vector<MixerGroup> groups_;
};

}  // namespace engine
