#pragma once

namespace engine {
class ContentLibrary;
}

namespace game {

// Adds to a library the check of the audio controller's clips: every clip field that is not empty
// is a plain clip name with a file in the content's audio folder (content without that folder,
// as some test fixtures, is not checked for the files).
void AddSoundContentCheck(engine::ContentLibrary& content);

}  // namespace game
