#pragma once

#include <string>
#include <vector>

#include "engine/services/Platform.h"

namespace backends {

// The desktop's share: the message is copied to the clipboard by the first clipboard program
// that runs (the message goes to its standard input, never to a command line), and the notice
// says so. The share picture stays behind: a clipboard holds one thing.
class ClipboardShare : public engine::ShareService {
 public:
  // Each program with its arguments; tried in order. The default covers Wayland and X.
  explicit ClipboardShare(std::vector<std::vector<std::string>> programs =
                              {{"wl-copy"}, {"xclip", "-selection", "clipboard"}, {"xsel", "-ib"}})
      : programs_(std::move(programs)) {}

  engine::ShareOutcome Share(const std::string& text, std::string_view pictureName) override;

 private:
  std::vector<std::vector<std::string>> programs_;
};

}  // namespace backends
