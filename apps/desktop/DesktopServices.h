#pragma once

#include <memory>

#include "engine/services/Platform.h"

namespace engine {
struct RecordingPlatform;
}

namespace backends {
class ClipboardShare;
class CurlDownloader;
class PageReview;
class SystemOpener;
}  // namespace backends

namespace desktop {

// The outside services the window hands to the game. Normally the desktop's own: addresses open
// in the system's browser, shares go to the clipboard, a review request opens the game's page
// and pictures download over HTTPS. Offline, recording ones stand in for all four and nothing
// leaves the program (the smoke test under a virtual display runs so).
class DesktopServices {
 public:
  explicit DesktopServices(bool offline);
  ~DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  // For LaunchOptions::platform; the services live as long as this object.
  engine::Platform platform() const { return platform_; }
  bool offline() const { return recording_ != nullptr; }

 private:
  std::unique_ptr<engine::RecordingPlatform> recording_;
  std::unique_ptr<backends::SystemOpener> opener_;
  std::unique_ptr<backends::CurlDownloader> downloader_;
  std::unique_ptr<backends::ClipboardShare> share_;
  std::unique_ptr<backends::PageReview> review_;
  engine::Platform platform_;
};

}  // namespace desktop
