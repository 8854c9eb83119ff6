#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class Data;
class World;
}  // namespace engine

namespace game {

// The outside addresses of the game, all in one settings file (the data asset
// "Data/OutsideLinks": a table of name to address). Only https addresses are ever opened.
namespace links {
inline constexpr std::string_view kAsset = "Data/OutsideLinks";
inline constexpr std::string_view GamePageIOS = "GamePageIOS";
inline constexpr std::string_view GamePageAndroid = "GamePageAndroid";
inline constexpr std::string_view DeveloperPage = "DeveloperPage";
inline constexpr std::string_view DeveloperBanner = "DeveloperBanner";
inline constexpr std::string_view MessagingAccount = "MessagingAccount";
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
inline constexpr std::string_view MusicSource = "MusicSource";
// The store page of other game i (1 to 15) is "OtherGame" followed by i.
inline constexpr std::string_view OtherGamePrefix = "OtherGame";
}  // namespace links

// The address of a name in the settings file; empty when it is missing.
std::string LinkAddress(engine::World& world, std::string_view name);

// This game's store page for the platform the game runs on (the desktop takes the Android one).
std::string GamePage(engine::World& world);

// Opens the named address in the system browser. A missing name or an address that is not
// https is logged once and opens nothing; false then.
bool OpenLink(engine::World& world, std::string_view name);

// The content check of the settings file: a table whose every address is https.
void ValidateLinks(const engine::Data& table, std::vector<engine::ContentError>& errors);

}  // namespace game
