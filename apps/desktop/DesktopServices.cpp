/*
 * Creates either one recording object or the four desktop services, and gathers pointers to them
 * in a platform value that owns none of them.
 */
#include "apps/desktop/DesktopServices.h"

#include "backends/curl/CurlDownloader.h"
#include "backends/desktop/ClipboardShare.h"
#include "backends/desktop/PageReview.h"
#include "backends/desktop/SystemOpener.h"
#include "engine/services/RecordingPlatform.h"

namespace desktop {

DesktopServices::DesktopServices(bool offline) {
  if (offline) {
    recording_ = std::make_unique<engine::RecordingPlatform>();
    platform_ = recording_->platform();
    return;
  }
  opener_ = std::make_unique<backends::SystemOpener>();
  downloader_ = std::make_unique<backends::CurlDownloader>();
  share_ = std::make_unique<backends::ClipboardShare>();
  // Holds on to the opener's service, so the opener is created first.
  review_ = std::make_unique<backends::PageReview>(*opener_);
  platform_ = engine::Platform{opener_.get(), downloader_.get(), share_.get(), review_.get()};
}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
DesktopServices::~DesktopServices() = default;

}  // namespace desktop
