/*
 * Reads camera views and item picture sizes from the first sheet of their data tables. A view is
 * found by searching the rows for a key and is then applied to the main camera, while an item size
 * is taken directly by row index. The two Validate methods share ValidateRows, which checks the
 * form that these lookups rely on.
 */
#include "game/navigation/SetCameraPos.h"

#include "engine/content/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationController.h"

namespace game {

float ScreenCameraInfo::FieldOfViewFor(const GameState& state) const {
  // The order decides when both flags are set: camera12FOV wins.
  if (state.onAspect12) return camera12FOV;
  if (state.onAspect919) return camera919FOV;
  return cameraFOV;
}

namespace {
const engine::Data& FirstSheetRows(const engine::Data& table) {
  return table["sheets"][0]["list"];
}
float Num(const engine::Data& row, const char* key) {
  return static_cast<float>(row[key].AsNumber());
}
}  // namespace

// Searches from the top and stops at the first match, so a later row with the same key has no
// effect. Without a match the defaults of ScreenCameraInfo are returned unchanged.
ScreenCameraInfo SetCameraPos::ScreenPos(const engine::Data& table, int key) {
  ScreenCameraInfo view;
  for (const engine::Data& row : FirstSheetRows(table).AsList()) {
    // The type is tested first, so a row with a malformed key is skipped, not converted.
    if (!row["screen"].IsInteger() || row["screen"].AsInteger() != key) continue;
    view.cameraPos = {Num(row, "posx"), Num(row, "posy"), Num(row, "posz")};
    view.cameraRotate = {Num(row, "rotatex"), Num(row, "rotatey"), Num(row, "rotatez")};
    view.cameraFOV = Num(row, "fov");
    view.camera919FOV = Num(row, "fov919");
    view.camera12FOV = Num(row, "fov12");
    break;
  }
  return view;
}

ScreenCameraInfo SetCameraPos::ScreenPos(engine::World& world, int key) {
  const engine::Data* table = world.content().GetData(kTableName);
  // A missing table is logged and answered with the default view, so callers get a usable value
  // and need no check.
  if (!table) {
    world.log().Once(engine::LogLevel::Error,
                     std::string("data asset ") + kTableName + " is missing");
    return ScreenCameraInfo{};
  }
  return ScreenPos(*table, key);
}

void SetCameraPos::PlaceCamera(engine::World& world, const ScreenCameraInfo& view) {
  engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) return;
  camera->gameObject().localPosition = view.cameraPos;
  camera->gameObject().SetLocalEulerAngles(view.cameraRotate);
  // Uses the same choice of field of view as the glide in ScreenController, so a placed and a
  // gliding camera end at the same view.
  camera->m_FieldOfView = view.FieldOfViewFor(ApplicationController::Shared());
}

namespace {
// Checks every row against the two field lists. It returns early when the sheets or the rows are
// not lists, since nothing below could then be read.
void ValidateRows(const engine::Data& table, std::initializer_list<const char*> intFields,
                  std::initializer_list<const char*> numberFields,
                  std::vector<engine::ContentError>& errors) {
  const engine::Data& sheets = table["sheets"];
  if (!sheets.IsList() || sheets.size() == 0) {
    errors.push_back({"", "", "sheets", "expected a list of sheets with rows"});
    return;
  }
  const engine::Data& rows = sheets[0]["list"];
  if (!rows.IsList()) {
    errors.push_back({"", "sheets[0]", "list", "expected a list of rows"});
    return;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows count from 0: the third one is reported as "sheets[0].list[2]".
    const std::string where = "sheets[0].list[" + std::to_string(i) + "]";
    for (const char* f : intFields)
      if (!rows[i][f].IsInteger()) errors.push_back({"", where, f, "expected an integer"});
    for (const char* f : numberFields)
      if (!rows[i][f].IsNumber()) errors.push_back({"", where, f, "expected a number"});
    // Goes through the keys actually present, so a misspelt one such as "fov91" is reported as
    // unknown.
    for (const auto& [key, value] : rows[i].AsTable()) {
      bool known = false;
      for (const char* f : intFields) known = known || key == f;
      for (const char* f : numberFields) known = known || key == f;
      if (!known) errors.push_back({"", where, key, "unknown field"});
    }
  }
}
}  // namespace

void SetCameraPos::Validate(const engine::Data& table, std::vector<engine::ContentError>& errors) {
  ValidateRows(table, {"screen"},
               {"posx", "posy", "posz", "rotatex", "rotatey", "rotatez", "fov", "fov919", "fov12"},
               errors);
}

ItemSize RoomItemSize::Get(engine::World& world, int item) {
  const engine::Data* table = world.content().GetData(kTableName);
  // A negative item must be caught before the cast below, which would turn -1 into a huge index.
  if (!table || item < 0) return ItemSize{};
  const engine::Data& row = FirstSheetRows(*table)[static_cast<std::size_t>(item)];
  return ItemSize{static_cast<int>(row["sizex"].AsInteger()),
                  static_cast<int>(row["sizey"].AsInteger()),
                  static_cast<int>(row["zoomsizex"].AsInteger()),
                  static_cast<int>(row["zoomsizey"].AsInteger())};
}

void RoomItemSize::Validate(const engine::Data& table, std::vector<engine::ContentError>& errors) {
  // All four sizes must be integers, because Get reads them as such; the list of other number
  // fields stays empty.
  ValidateRows(table, {"sizex", "sizey", "zoomsizex", "zoomsizey"}, {}, errors);
}

}  // namespace game
