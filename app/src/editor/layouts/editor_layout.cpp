/*
 * Picks the editor layout from the forced choice, the window's size and hinge, and the device's
 * fold posture. resolve asks forFold first on a foldable device and uses forInfo as the fallback
 * that has an answer for every size.
 */
#include "app/src/editor/layouts/editor_layout.h"

#include "app/src/platform/window_layout.h"
#include "design/src/qv_adaptive_info.h"

namespace quorvel {

namespace {

// A window at least this wide counts as wide for the fold layouts and the hinge rules.
constexpr double kWideWidth = 600;
constexpr double kDesktopWidth = 1024;

bool isFoldFamily(EditorLayout layout) {
  return layout == EditorLayout::fold || layout == EditorLayout::foldTabletop || layout == EditorLayout::foldCover;
}

}  // namespace

FeatureSheetPlacement EditorLayouts::featureSheet(EditorLayout layout) { return kEditorLayoutTable.extra(layout); }

EditorLayout EditorLayouts::resolve(std::optional<EditorLayout> forced, const QvAdaptiveInfo& info,
                                    const WindowLayout& window, bool isDesktop) {
  if (window.isFoldable() && (!forced || isFoldFamily(*forced))) {
    // The posture outranks the particular fold layout that was forced: with foldCover forced, a
    // flat device 800 wide without a reported hinge still gets fold.
    if (const auto folded = forFold(info, window)) return *folded;
    // A forced fold that the posture does not support falls back to the size rules, while a forced
    // foldTabletop or foldCover is kept by the last line.
    if (forced == EditorLayout::fold) return forInfo(info);
  }
  if (!forced && isDesktop && info.size().width() >= kDesktopWidth) return EditorLayout::desktop;
  return forced ? *forced : forInfo(info);
}

EditorLayout EditorLayouts::forInfo(const QvAdaptiveInfo& info) {
  const double w = info.size().width();
  const double h = info.size().height();
  if (info.hasVerticalHinge() && w >= kWideWidth) return EditorLayout::fold;
  if (info.posture() == QvPosture::tabletop && w >= kWideWidth) return EditorLayout::foldTabletop;
  // Tested before the widths, so a 900 × 400 window becomes phoneLandscape and not portrait.
  if (h < 500 && w > h) return EditorLayout::phoneLandscape;
  if (w < 600) return EditorLayout::phone;
  if (w < 840) return EditorLayout::mini;
  // Being wider than high is not enough: 900 × 700 and 1000 × 1000 both end as portrait.
  if (w >= 1000 && w > h) return EditorLayout::main;
  return EditorLayout::portrait;
}

std::optional<EditorLayout> EditorLayouts::forFold(const QvAdaptiveInfo& info, const WindowLayout& window) {
  const bool wide = info.size().width() >= kWideWidth;
  switch (window.posture()) {
    case DevicePosture::tabletop:
      if (wide) return EditorLayout::foldTabletop;
      return std::nullopt;
    case DevicePosture::closed:
      if (!wide) return EditorLayout::foldCover;
      return std::nullopt;
    case DevicePosture::flat:
    case DevicePosture::book:
      // A missing hinge still counts as an open fold; only a reported hinge that is not vertical
      // rules it out.
      if (wide && (info.hasVerticalHinge() || !info.hinge())) return EditorLayout::fold;
      return std::nullopt;
    case DevicePosture::none:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace quorvel
