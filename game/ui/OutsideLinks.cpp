/*
 * Looks up outside addresses by name in one data table and opens them in the browser. LinkAddress
 * is the common lookup behind GamePage and OpenLink; it turns a missing table, a missing name and
 * a value that is not text into the same empty string. OpenLink tests the address again at the
 * time of use, with the same https test that ValidateLinks applies to the table as content.
 */
#include "game/ui/OutsideLinks.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Data.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"

namespace game {

std::string LinkAddress(engine::World& world, std::string_view name) {
  const engine::Data* table = world.content().GetData(links::kAsset);
  if (!table) return {};
  const engine::Data* entry = table->Find(name);
  return entry && entry->IsString() ? entry->AsString() : std::string();
}

std::string GamePage(engine::World& world) {
  return LinkAddress(world, links::GamePageAndroid);
}

bool OpenLink(engine::World& world, std::string_view name) {
  const std::string address = LinkAddress(world, name);
  if (address.empty()) {
    world.log().Once(
        engine::LogLevel::Warning,
        "outside link " + std::string(name) + ": no address in " + std::string(links::kAsset));
    return false;
  }
  if (!engine::IsHttpsAddress(address)) {
    world.log().Once(engine::LogLevel::Warning,
                     "outside link " + std::string(name) + ": refused, not an https address");
    return false;
  }
  return world.platform().browser->Open(address);
}

void ValidateLinks(const engine::Data& table, std::vector<engine::ContentError>& errors) {
  if (!table.IsTable()) {
    errors.push_back({"", "", "", "expected a table of names and https addresses"});
    return;
  }
  for (const auto& [name, address] : table.AsTable()) {
    // The entry named "comment" is a note within the table, so it is exempt from the address test.
    if (name == "comment") continue;
    if (!address.IsString() || !engine::IsHttpsAddress(address.AsString()))
      errors.push_back({"", "", name, "expected an https address, found " + address.ToText()});
  }
}

}  // namespace game
