#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectMask.h"

namespace engine {

// A horizontally scrolling row inside this object's rectangle. The children of m_Content are laid
// out left to right in child order, m_CellWidth wide and m_Spacing apart, starting at the left
// edge of the view; the view clips them, so a cell scrolled out of it is neither drawn nor
// tapped. The scroll position stays between the first cell at the left edge and the last cell
// at the right edge, so the row never shows empty room inside or after its cells.
class ScrollRow : public RectMask {
 public:
  ObjectRef m_Content;
  float m_CellWidth = 100.0f;
  float m_Spacing = 0.0f;

  static void Describe(TypeBuilder<ScrollRow>& b);

  void Start() override { Layout(); }
  void Update() override { Layout(); }

  // Places the cells for the current scroll position, clamped to the cells there are now.
  void Layout();
  // Scrolls by whole cells: positive towards the end of the row.
  void ScrollCells(int cells);
  void ScrollLeft() { ScrollCells(-1); }
  void ScrollRight() { ScrollCells(1); }
  void ScrollToStart();

  float scroll() const { return scroll_; }
  float MaxScroll() const;
  // How far the view reaches, in canvas units; its rectangle's width.
  float ViewWidth() const;

 private:
  float scroll_ = 0.0f;
};

}  // namespace engine
