/*
 * Walks an object tree of the content and reports audio controller clips that could not be played
 * by name. The library is given a callback; each call finds the audio folder, then CheckClips
 * recurses from the root and appends to the caller's error list.
 */
#include "game/audio/SoundContentCheck.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioMixerController.h"

namespace game {
namespace {

// An empty audio path turns off the file test but keeps the name test.
void CheckClips(const std::filesystem::path& audio, const std::string& file,
                const engine::GameObject& object, std::vector<engine::ContentError>& errors) {
  if (const auto* controller = object.GetComponent<AudioMixerController>()) {
    controller->ForEachClip([&](std::string_view field, const std::string& clip) {
      if (clip.empty()) return;
      const std::string where = "AudioMixerController." + std::string(field);
      // The name is tested before it is joined to a path, so a malformed one gives one error and
      // no file lookup.
      if (!engine::IsClipName(clip))
        errors.push_back({file, object.Path(), where, "\"" + clip + "\" is not a plain clip name"});
      else if (!audio.empty() && !std::filesystem::is_regular_file(audio / (clip + ".ogg")))
        errors.push_back({file, object.Path(), where, "no clip \"" + clip + "\" in content/audio"});
    });
  }
  for (const auto& child : object.children()) CheckClips(audio, file, *child, errors);
}

}  // namespace

void AddSoundContentCheck(engine::ContentLibrary& content) {
  content.AddTreeCheck([&content](const std::string& file, const engine::GameObject& root,
                                  std::vector<engine::ContentError>& errors) {
    // Looked up on each call, not at registration.
    const std::filesystem::path audio = content.root() / "audio";
    CheckClips(std::filesystem::is_directory(audio) ? audio : std::filesystem::path(), file, root,
               errors);
  });
}

}  // namespace game
