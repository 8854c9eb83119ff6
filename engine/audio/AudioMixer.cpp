/*
 * Keeps the sound groups as a flat list in which a parent is an index to an earlier entry, so a
 * walk upwards from a group ends at entry 0, the master. The list is either the fixed standard one
 * or built by FromData, which refuses the whole layout at its first fault. Setting a parameter
 * writes only the group's override, and output levels are added up when asked for, so no stored
 * total can go stale.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/core/Data.h"

namespace engine {

// The parents are positions in this same list, so Master must stay first for the 0 of the other
// two to mean it.
AudioMixer::AudioMixer()
    : groups_{{"Master", -1, 0.0f, "masterVol", std::nullopt},
              {"Music", 0, 0.0f, "MusicVolume", std::nullopt},
              {"Effect", 0, 0.0f, "EffectVolume", std::nullopt}} {}

std::optional<AudioMixer> AudioMixer::FromData(const Data& data, std::string& error) {
  const Data* list = data.Find("groups");
  if (!list || !list->IsList() || list->size() == 0) {
    error = "the mixer needs a non-empty list \"groups\"";
    return std::nullopt;
  }
  std::vector<MixerGroup> groups;
  for (const Data& entry : list->AsList()) {
    const std::string where = "group " + std::to_string(groups.size());
    MixerGroup group;
    group.name = entry["name"].AsString();
    if (group.name.empty()) {
      error = where + " has no name";
      return std::nullopt;
    }
    const std::string named = "group \"" + group.name + "\"";
    // Names must be unique because children find their parent by name.
    if (std::any_of(groups.begin(), groups.end(),
                    [&](const MixerGroup& g) { return g.name == group.name; })) {
      error = named + " is named twice";
      return std::nullopt;
    }
    const Data& level = entry["level"];
    if (!level.IsNull() && !level.IsNumber()) {
      error = named + ": the level must be a number of decibels";
      return std::nullopt;
    }
    // A null level becomes 0 dB. A number out of range is pulled in rather than refused: 35
    // becomes 20 and -200 becomes -80.
    group.level =
        std::clamp(static_cast<float>(level.AsNumber(0.0)), kSilentDecibels, kMaxDecibels);
    group.parameter = entry["parameter"].AsString();
    // An empty parameter means the group exposes none, so several groups may have it empty.
    if (!group.parameter.empty() &&
        std::any_of(groups.begin(), groups.end(),
                    [&](const MixerGroup& g) { return g.parameter == group.parameter; })) {
      error = named + ": the parameter \"" + group.parameter + "\" is exposed twice";
      return std::nullopt;
    }
    const std::string& parent = entry["parent"].AsString();
    if (groups.empty()) {
      if (!parent.empty()) {
        error = named + " comes first and so is the master: it can have no parent";
        return std::nullopt;
      }
    } else {
      // Only the groups read so far are searched, so a parent's index is lower than its child's
      // and neither a cycle nor a group under itself can arise.
      const auto it = std::find_if(groups.begin(), groups.end(),
                                   [&](const MixerGroup& g) { return g.name == parent; });
      if (it == groups.end()) {
        error = named + ": the parent \"" + parent + "\" is not a group listed before it";
        return std::nullopt;
      }
      group.parent = static_cast<int>(it - groups.begin());
    }
    groups.push_back(std::move(group));
  }
  return AudioMixer(std::move(groups));
}

MixerGroup* AudioMixer::ByParameter(std::string_view parameter) {
  // Without this an empty name would match the first group that exposes no parameter.
  if (parameter.empty()) return nullptr;
  for (MixerGroup& g : groups_)
    if (g.parameter == parameter) return &g;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  MixerGroup* group = ByParameter(parameter);
  // NaN is refused here because clamp's comparisons are false for it and would let it through.
  if (!group || std::isnan(decibels)) return false;
  group->set = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  MixerGroup* group = ByParameter(parameter);
  if (!group) return false;
  group->set.reset();
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const MixerGroup* group = FindParameter(parameter);
  if (!group) return std::nullopt;
  return Level(*group);
}

const MixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const MixerGroup& g : groups_)
    if (g.name == name) return &g;
  return nullptr;
}

const MixerGroup* AudioMixer::FindParameter(std::string_view parameter) const {
  // The cast is sound because ByParameter changes nothing, and the result goes out as const again.
  return const_cast<AudioMixer*>(this)->ByParameter(parameter);
}

float AudioMixer::OutputDecibels(std::string_view group) const {
  const MixerGroup* g = FindGroup(group);
  // There is a first group to fall back on: FromData refuses an empty list and the standard layout
  // has three.
  if (!g) g = &groups_.front();
  float total = 0.0f;
  while (g) {
    const float level = Level(*g);
    // Silence has to end the walk before the sum: a group at -80 under a parent at +20 would
    // otherwise come out at -60 and be heard.
    if (level <= kSilentDecibels) return kSilentDecibels;
    total += level;
    g = g->parent >= 0 ? &groups_[static_cast<std::size_t>(g->parent)] : nullptr;
  }
  // Levels that are audible one by one can add up below the floor: -50 and -40 make -90, which is
  // returned as -80.
  return std::max(total, kSilentDecibels);
}

}  // namespace engine
