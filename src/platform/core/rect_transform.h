#pragma once
// Layout data of a UI element: where its rectangle sits inside its parent's
// rectangle. anchorMin/anchorMax are fractions of the parent's rectangle; when
// they are equal the element has a fixed size (sizeDelta), otherwise it
// stretches with the parent and sizeDelta is added to the stretched size.
// The pivot (fractions of the element's own rectangle) is its local origin.
#include "platform/core/math.h"

namespace wumbly {

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  Vec2 size(Vec2 parentSize) const {
    return {sizeDelta.x + (anchorMax.x - anchorMin.x) * parentSize.x,
            sizeDelta.y + (anchorMax.y - anchorMin.y) * parentSize.y};
  }
  // Position of the pivot in the parent's local space, given the parent's
  // rectangle in that space.
  Vec2 localPosition(Rect parentRect) const {
    const Vec2 ps{parentRect.w, parentRect.h};
    const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {parentRect.x + ax * ps.x + anchoredPosition.x, parentRect.y + ay * ps.y + anchoredPosition.y};
  }
  // This element's rectangle in its own local space (around the pivot).
  Rect localRect(Vec2 parentSize) const {
    const Vec2 sz = size(parentSize);
    return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
  }
  // Shorthands for the common fixed-size, anchored-at-a-point layout.
  void anchorAt(Vec2 a) { anchorMin = anchorMax = a; }
  // Fills the parent exactly: no size change and no offset left from before.
  void stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
};

}  // namespace wumbly
