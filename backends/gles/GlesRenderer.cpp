#include "backends/gles/GlesRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "backends/gles/GlHeaders.h"
#include "backends/gles/GlyphAtlas.h"
#include "backends/gles/IrisPainter.h"
#include "backends/gles/QuadBatch.h"
#include "backends/gles/RoomPainter.h"
#include "backends/gles/TextLayout.h"
#include "backends/gles/TextureCache.h"
#include "engine/core/Utf8.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RoomView.h"
#include "engine/render/ScreenTransition.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace backends::gles {

GlesRenderer::GlesRenderer(const std::filesystem::path& contentDir, engine::Log& log,
                           std::size_t pictureBudget)
    : log_(log),
      textures_(std::make_unique<TextureCache>(contentDir / "pictures", log, pictureBudget)),
      glyphs_(std::make_unique<GlyphAtlas>(contentDir / "fonts", log)),
      room_(std::make_unique<RoomPainter>(*textures_)),
      iris_(std::make_unique<IrisPainter>()),
      quads_(std::make_unique<QuadBatch>()) {
  glyphs_->SetBeforeClear([this] { quads_->Flush(); });
}

GlesRenderer::~GlesRenderer() = default;

std::size_t GlesRenderer::TextureBytes() const {
  return textures_->bytes() + glyphs_->bytes();
}

FrameStats GlesRenderer::Draw(const engine::World& world, int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glDepthMask(GL_TRUE);
  // The stencil too, though nothing draws in it: a window's depth usually shares its pixels with
  // a stencil, and clearing the depth alone would have every pixel's stencil read and kept.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  engine::RoomView view = engine::BuildRoomView(
      world, static_cast<float>(width) / static_cast<float>(height), static_cast<float>(height));
  for (const auto* items : {&view.opaque, &view.transparent})
    for (const engine::MeshDrawItem& item : *items)
      if (item.shape == engine::Primitive::Unknown)
        log_.Once(engine::LogLevel::Warning,
                  "mesh \"" + item.renderer->m_Mesh + "\" is no primitive shape; drawn as a box");
  room_->Draw(view);
  int roomCalls = room_->drawCalls();
  int roomShapes = room_->shapesDrawn();
  long long roomVertices = room_->verticesDrawn();
  // The camera's transition covers the room, not the interface over it.
  if (const engine::ScreenTransition* transition = engine::ScreenTransition::OfMainCamera(world);
      transition && transition->on() && view.camera) {
    if (iris_->Draw(engine::IrisClosing(transition->cutoff()), width, height)) ++roomCalls;
  }
  DrawInterface(world, width, height);
  // Models held up to the player lie over the interface, in a depth of their own.
  for (engine::RoomView& zoom :
       engine::BuildZoomViews(world, static_cast<float>(width) / static_cast<float>(height),
                              static_cast<float>(height))) {
    glClear(GL_DEPTH_BUFFER_BIT);
    room_->Draw(zoom);
    roomCalls += room_->drawCalls();
    roomShapes += room_->shapesDrawn();
    roomVertices += room_->verticesDrawn();
  }
  textures_->EndFrame();
  return FrameStats{roomCalls, quads_->drawCalls(), roomShapes, roomVertices};
}

void GlesRenderer::DrawInterface(const engine::World& world, int width, int height) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  quads_->Begin(width, height);
  for (const engine::UiDrawItem& item : engine::BuildUiDrawList(world)) {
    const engine::Canvas& canvas = *item.canvas;
    if (std::abs(glm::determinant(item.frame.linear)) < 1e-6f) continue;  // scaled flat
    // Wholly clear (the fades and the flash at rest, the invisible tap areas): nothing to draw,
    // and no picture to read for it.
    if (auto* graphic = dynamic_cast<const engine::Image*>(item.graphic);
        graphic && graphic->m_Color.a <= 0.0f)
      continue;
    if (auto* graphic = dynamic_cast<const engine::Text*>(item.graphic);
        graphic && graphic->m_Color.a <= 0.0f)
      continue;
    // Masks clip to the pixels they cover (a turned mask to the box around it).
    if (item.clips.empty()) {
      quads_->SetClip(false);
    } else {
      glm::vec2 lo(0.0f), hi(static_cast<float>(width), static_cast<float>(height));
      for (const engine::CanvasFrame& clip : item.clips) {
        const auto c = engine::ScreenCorners(canvas, clip);
        lo = glm::max(lo, glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])));
        hi = glm::min(hi, glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])));
      }
      quads_->SetClip(true, glm::ivec2(glm::round(lo)), glm::ivec2(glm::round(hi)));
    }
    const auto corners = engine::ScreenCorners(canvas, item.frame);
    if (auto* image = dynamic_cast<const engine::Image*>(item.graphic)) {
      const glm::vec2 local = item.frame.local.Size();
      if (local.x <= 0.0f || local.y <= 0.0f) continue;
      const Texture& t = image->m_Sprite.empty()
                             ? textures_->White()
                             : textures_->Get(image->m_Sprite, TextureCache::Use::Cells);
      const GLuint texture = image->m_Sprite.empty() ? 0 : t.id;  // 0: a flat colour
      glm::vec2 uvMax(1.0f);
      // A placeholder repeats its squares at a fixed size rather than stretching them.
      if (t.placeholder)
        uvMax =
            glm::vec2(glm::length(corners[1] - corners[0]), glm::length(corners[3] - corners[0])) /
            16.0f;
      if (t.grid) {
        quads_->AddGrid(corners, *t.grid, image->m_Color);
        continue;
      }
      quads_->Add(
          texture, false, corners,
          {glm::vec2(0.0f, 0.0f), glm::vec2(uvMax.x, 0.0f), uvMax, glm::vec2(0.0f, uvMax.y)},
          image->m_Color);
    } else if (auto* text = dynamic_cast<const engine::Text*>(item.graphic)) {
      DrawText(*text, item);
    }
  }
  quads_->Flush();
  quads_->SetClip(false);
  glDisable(GL_BLEND);
}

void GlesRenderer::DrawOverlay(const Overlay& overlay, int width, int height) {
  if (overlay.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  quads_->Begin(width, height);
  quads_->SetClip(false);
  const std::array<glm::vec2, 4> whole{glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(1.0f),
                                       glm::vec2(0.0f, 1.0f)};
  for (const OverlayRect& r : overlay.rects)
    quads_->Add(0, false, {r.min, glm::vec2(r.max.x, r.min.y), r.max, glm::vec2(r.min.x, r.max.y)},
                whole, r.color);
  for (const OverlayText& t : overlay.texts) {
    const int size = std::max(1, t.pixelSize);
    const std::u32string chars = engine::DecodeUtf8(t.text);
    float width = 0.0f;
    for (char32_t c : chars) width += glyphs_->Get(c, size).advance;
    float x = std::round(t.centre.x - width * 0.5f);
    const float base = std::round(t.centre.y - glyphs_->LineHeight(size) * 0.5f +
                                  glyphs_->Ascent(size) * 0.9f + glyphs_->LineHeight(size) * 0.05f);
    for (char32_t c : chars) {
      const Glyph& g = glyphs_->Get(c, size);
      if (g.size.x > 0 && g.size.y > 0) {
        const glm::vec2 at(x + g.bearing.x, base + g.bearing.y);
        quads_->Add(
            glyphs_->texture(), true,
            {at, at + glm::vec2(g.size.x, 0.0f), at + g.size, at + glm::vec2(0.0f, g.size.y)},
            {g.uvMin, glm::vec2(g.uvMax.x, g.uvMin.y), g.uvMax, glm::vec2(g.uvMin.x, g.uvMax.y)},
            t.color);
      }
      x += g.advance;
    }
  }
  quads_->Flush();
  glDisable(GL_BLEND);
}

void GlesRenderer::DrawText(const engine::Text& text, const engine::UiDrawItem& item) {
  const std::string shown = text.Shown();
  if (shown.empty()) return;
  // Characters are rendered at the canvas's scale and laid out in the object's own units, so
  // that a turned or scaled label turns and scales with its object.
  const float scale = item.canvas->ScaleFactor();
  const engine::UiRect& box = item.frame.local;
  const std::u32string chars = engine::DecodeUtf8(shown);
  // Text that would spill out of the bottom of its box is set smaller until it fits (down to
  // half its size): a longer translation never runs over the button below it.
  const int full = std::max(1, static_cast<int>(std::lround(text.m_FontSize * scale)));
  int size = full;
  const auto advance = [this, &size](char32_t c) { return glyphs_->Get(c, size).advance; };
  std::vector<Line> lines = LayOut(chars, box.Size().x * scale, advance);
  const float roomHeight = box.Size().y * scale;
  while (roomHeight > 0.0f && size > full / 2 &&
         glyphs_->LineHeight(size) * static_cast<float>(lines.size()) > roomHeight * 1.05f) {
    size = std::max(full / 2, size * 9 / 10);
    lines = LayOut(chars, box.Size().x * scale, advance);
  }
  const float lineHeight = glyphs_->LineHeight(size);
  const glm::vec2 centre = box.Center();
  const auto toScreen = [&](glm::vec2 px) {
    // px: pixels from the box's centre, y down.
    const glm::vec2 local = centre + glm::vec2(px.x, -px.y) / scale;
    return engine::CanvasToScreen(*item.canvas, item.frame.ToCanvas(local));
  };
  float y = -lineHeight * static_cast<float>(lines.size()) * 0.5f;
  for (const Line& line : lines) {
    float x = std::round(-line.width * 0.5f);
    const float base = std::round(y + glyphs_->Ascent(size) * 0.9f + lineHeight * 0.05f);
    for (char32_t c : line.chars) {
      const Glyph& g = glyphs_->Get(c, size);
      if (g.size.x > 0 && g.size.y > 0) {
        const glm::vec2 at(x + g.bearing.x, base + g.bearing.y);
        quads_->Add(
            glyphs_->texture(), true,
            {toScreen(at), toScreen(at + glm::vec2(g.size.x, 0.0f)), toScreen(at + g.size),
             toScreen(at + glm::vec2(0.0f, g.size.y))},
            {g.uvMin, glm::vec2(g.uvMax.x, g.uvMin.y), g.uvMax, glm::vec2(g.uvMin.x, g.uvMax.y)},
            text.m_Color);
      }
      x += g.advance;
    }
    y += lineHeight;
  }
}

}  // namespace backends::gles
