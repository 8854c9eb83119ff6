/*
 * Runs three ads, a banner, an interstitial and a rewarded video, as small state machines driven
 * by Advance. A load request puts an ad in Loading; Advance adds time until the delay is reached,
 * and Fills then decides between Loaded and Failed. Showing needs a Loaded ad and ends in Closed,
 * by time or through CloseEarly. Handlers run inside these calls and may call back in, so the
 * state is set and the handlers are copied before one is fired.
 */
#include "engine/services/SimulatedAdNetwork.h"

#include <charconv>

namespace engine {
namespace {

// Frame times add up with rounding; a time reached within this is reached, as timed waits do.
constexpr float kTolerance = 1e-4f;

bool Reached(float timer, float limit) {
  return timer + kTolerance >= limit;
}

}  // namespace

bool SimulatedAdNetwork::ParseFill(std::string_view text, Settings& settings) {
  if (text == "fill") {
    settings.fill = Fill::Always;
  } else if (text == "fail") {
    settings.fill = Fill::Never;
  } else if (text == "off") {
    settings.fill = Fill::Off;
  } else if (text.starts_with("fail:")) {
    const std::string_view digits = text.substr(5);
    int n = 0;
    // from_chars would accept a minus sign, so the first character must be a digit: "fail:-1" is
    // refused here, and "fail:3x" below because parsing stops before the end.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size() || n > 1000000) return false;
    settings.fill = Fill::AfterFails;
    settings.failures = n;
  } else {
    return false;
  }
  return true;
}

// Restarts the delay but leaves failuresLeft alone, so retries go on counting down the same
// failures.
void SimulatedAdNetwork::StartLoad(Ad& ad, std::string_view unitId) {
  ad.unitId = std::string(unitId);
  ad.state = State::Loading;
  ad.timer = 0.0f;
  ++ad.requests;
}

// Uses up one failure per call, so it must be asked once per finished load. With failures = 2 the
// count goes from -1 to 2, then 1 and 0 as two loads fail; the third load and later ones fill.
bool SimulatedAdNetwork::Fills(Ad& ad) {
  switch (settings_.fill) {
    case Fill::Always:
      return true;
    case Fill::Never:
    case Fill::Off:
      return false;
    case Fill::AfterFails:
      if (ad.failuresLeft < 0) ad.failuresLeft = settings_.failures;
      if (ad.failuresLeft == 0) return true;
      --ad.failuresLeft;
      return false;
  }
  return false;
}

void SimulatedAdNetwork::LoadBanner(std::string_view unitId, AdEvents events) {
  if (!available()) return;
  banner_.events = std::move(events);
  StartLoad(banner_, unitId);
}

void SimulatedAdNetwork::DestroyBanner() {
  // Leaving Loading also drops a load under way, since AdvanceLoad skips any other state.
  banner_.state = State::None;
  banner_.events = {};
}

void SimulatedAdNetwork::LoadInterstitial(std::string_view unitId, AdEvents events) {
  if (!available()) return;
  interstitial_.events = std::move(events);
  StartLoad(interstitial_, unitId);
}

void SimulatedAdNetwork::ShowInterstitial() {
  if (interstitial_.state != State::Loaded) return;
  interstitial_.state = State::Showing;
  interstitial_.timer = 0.0f;
  const auto started = interstitial_.events.started;
  Fire(started);
}

void SimulatedAdNetwork::DestroyInterstitial() {
  interstitial_.state = State::None;
  interstitial_.events = {};
}

void SimulatedAdNetwork::LoadRewardedVideo(std::string_view unitId) {
  // A repeated request must not restart a running load or pull the state from under a video on
  // screen.
  if (!available() || video_.state == State::Loading || video_.state == State::Showing) return;
  StartLoad(video_, unitId);
}

void SimulatedAdNetwork::ShowRewardedVideo() {
  if (video_.state != State::Loaded) return;
  video_.state = State::Showing;
  video_.timer = 0.0f;
  const auto started = video_.events.started;
  Fire(started);
}

void SimulatedAdNetwork::AdvanceLoad(Ad& ad, float seconds) {
  if (ad.state != State::Loading) return;
  ad.timer += seconds;
  if (!Reached(ad.timer, settings_.loadSeconds)) return;
  // A copy: the handler may load again, which replaces the events.
  AdEvents events = ad.events;
  if (Fills(ad)) {
    ad.state = State::Loaded;
    Fire(events.loaded);
  } else {
    ad.state = State::Failed;
    Fire(events.failedToLoad);
  }
}

void SimulatedAdNetwork::Advance(float seconds) {
  // Loads go first, so an ad shown from its loaded handler also gets this step's seconds towards
  // its showing time.
  AdvanceLoad(banner_, seconds);
  AdvanceLoad(interstitial_, seconds);
  AdvanceLoad(video_, seconds);
  if (interstitial_.state == State::Showing) {
    interstitial_.timer += seconds;
    if (Reached(interstitial_.timer, settings_.interstitialSeconds)) CloseEarly();
  }
  if (video_.state == State::Showing) {
    video_.timer += seconds;
    if (Reached(video_.timer, settings_.videoSeconds)) {
      const AdEvents events = video_.events;
      // Closed is set before the handlers run, so one that asks for the next video is not turned
      // away by LoadRewardedVideo.
      video_.state = State::Closed;
      Fire(events.rewarded);
      Fire(events.closed);
    }
  }
}

SimulatedAdNetwork::Showing SimulatedAdNetwork::showing() const {
  if (video_.state == State::Showing) return Showing::RewardedVideo;
  if (interstitial_.state == State::Showing) return Showing::Interstitial;
  return Showing::None;
}

float SimulatedAdNetwork::secondsLeft() const {
  switch (showing()) {
    case Showing::RewardedVideo:
      return settings_.videoSeconds - video_.timer;
    case Showing::Interstitial:
      return settings_.interstitialSeconds - interstitial_.timer;
    case Showing::None:
      break;
  }
  return 0.0f;
}

// Fires closed without rewarded, which is how a video cut short earns nothing. An interstitial
// whose time is up ends through here as well.
bool SimulatedAdNetwork::CloseEarly() {
  Ad* ad = video_.state == State::Showing          ? &video_
           : interstitial_.state == State::Showing ? &interstitial_
                                                   : nullptr;
  if (!ad) return false;
  const AdEvents events = ad->events;
  ad->state = State::Closed;
  Fire(events.closed);
  return true;
}

}  // namespace engine
