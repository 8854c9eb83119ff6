/*
 * Lays cells out in a row and scrolls by sliding their common parent. The scroll methods set
 * scroll_ without checking it and rely on Layout to clamp it against the cells present at that
 * moment. Layout also runs on every update, so added or removed cells are picked up there.
 */
#include "engine/ui/ScrollRow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

void ScrollRow::Describe(TypeBuilder<ScrollRow>& b) {
  b.Field("m_Content", &ScrollRow::m_Content)
      .Field("m_CellWidth", &ScrollRow::m_CellWidth)
      .Field("m_Spacing", &ScrollRow::m_Spacing);
  b.Handler("ScrollLeft", &ScrollRow::ScrollLeft).Handler("ScrollRight", &ScrollRow::ScrollRight);
}

float ScrollRow::ViewWidth() const {
  return gameObject().hasRect ? gameObject().rect.size.x * gameObject().localScale.x : 0.0f;
}

float ScrollRow::MaxScroll() const {
  GameObject* content = m_Content.get();
  if (!content || content->children().empty()) return 0.0f;
  const float n = static_cast<float>(content->children().size());
  // Gaps lie only between cells: 5 cells of 100 with spacing 10 take 540, so a view of 300 scrolls
  // by up to 240.
  const float rowWidth = n * m_CellWidth + (n - 1.0f) * m_Spacing;
  return std::max(0.0f, rowWidth - ViewWidth());
}

void ScrollRow::Layout() {
  GameObject* content = m_Content.get();
  if (!content) return;
  scroll_ = std::clamp(scroll_, 0.0f, MaxScroll());
  // The content lies at the view's left edge, moved left by the scroll position.
  const float left = -ViewWidth() * (gameObject().hasRect ? gameObject().rect.pivot.x : 0.5f);
  content->localPosition = glm::vec3(left - scroll_, 0.0f, content->localPosition.z);
  // Half a cell in, so that a cell with a centred pivot starts flush with the content's origin.
  float x = m_CellWidth * 0.5f;
  for (const auto& cell : content->children()) {
    cell->localPosition = glm::vec3(x, 0.0f, cell->localPosition.z);
    x += m_CellWidth + m_Spacing;
  }
}

void ScrollRow::ScrollCells(int cells) {
  const float step = m_CellWidth + m_Spacing;
  // Land on a cell boundary so that the first visible cell is whole.
  const float at = std::round(scroll_ / step) + static_cast<float>(cells);
  // With step 110 and scroll 130, one cell right gives (1 + 1) * 110 = 220; the clamp in Layout
  // may still stop it off a boundary at the row's end.
  scroll_ = at * step;
  Layout();
}

void ScrollRow::ScrollToStart() {
  scroll_ = 0.0f;
  Layout();
}

}  // namespace engine
