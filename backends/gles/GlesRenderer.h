#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "backends/gles/Overlay.h"
#include "engine/core/Log.h"

namespace engine {
class Text;
class World;
struct UiDrawItem;
}  // namespace engine

namespace backends::gles {

class GlyphAtlas;
class IrisPainter;
class QuadBatch;
class RoomPainter;
class TextureCache;

// How much one frame cost the drawing.
struct FrameStats {
  int roomDrawCalls = 0;
  int interfaceDrawCalls = 0;
  int roomShapes = 0;          // the shapes of the room drawn, those out of view left out
  long long roomVertices = 0;  // their vertices, each lit once per shape
};

// Draws a world into the current OpenGL ES 3.0 context: the room through the main camera (with
// its particles, and its transition over it while that is on), then every canvas on top in the
// order hit-testing walks (engine::BuildUiDrawList). Pictures come from `<content>/pictures`, the
// font from `<content>/fonts`; whatever is missing is drawn as a placeholder and logged once to
// `log`. Needs a current context for its whole life.
class GlesRenderer {
 public:
  static constexpr std::size_t kDefaultPictureBudget = 8u << 20;

  // `pictureBudget`: what the pictures may hold before those drawn longest ago are let go.
  GlesRenderer(const std::filesystem::path& contentDir, engine::Log& log,
               std::size_t pictureBudget = kDefaultPictureBudget);
  ~GlesRenderer();
  GlesRenderer(const GlesRenderer&) = delete;
  GlesRenderer& operator=(const GlesRenderer&) = delete;

  // One frame at the framebuffer's size in pixels; the world's device must have the same size,
  // so that what is drawn lies where taps are hit.
  FrameStats Draw(const engine::World& world, int width, int height);
  // What the pictures and the text atlas hold in the driver's memory, in bytes.
  std::size_t TextureBytes() const;
  // Lays the overlay over what Draw drew, at the same framebuffer size.
  void DrawOverlay(const Overlay& overlay, int width, int height);

 private:
  void DrawInterface(const engine::World& world, int width, int height);
  void DrawText(const engine::Text& text, const engine::UiDrawItem& item);

  engine::Log& log_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<GlyphAtlas> glyphs_;
  std::unique_ptr<RoomPainter> room_;
  std::unique_ptr<IrisPainter> iris_;
  std::unique_ptr<QuadBatch> quads_;
};

}  // namespace backends::gles
