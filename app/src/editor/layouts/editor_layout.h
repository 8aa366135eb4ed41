#pragma once
// The ten arrangements of the editor, one per kind of window or device, the rule that picks one for a
// window, and how each shows the all-tools sheet. The rule is pure: the platform is given, not read, so
// every layout can be checked on any build machine.

#include <array>
#include <optional>

#include "app/src/commands/editor_layout_kind.h"
#include "app/src/commands/feature_sheet_placement.h"
#include "app/src/util/enum_vocabulary.h"
#include "core/src/util/enum_table.h"

class QvAdaptiveInfo;

namespace quorvel {

class WindowLayout;

namespace detail {
constexpr FeatureSheetPlacement sheetAt(double heightFactor) {
  return {FeatureVariant::sheet, heightFactor, std::nullopt, false};
}
constexpr FeatureSheetPlacement drawerOf(double width, bool avoidFold = false) {
  return {FeatureVariant::drawer, std::nullopt, width, avoidFold};
}
}  // namespace detail

// The extra of each row is the layout's sheet placement.
inline constexpr EnumRow<EditorLayout, FeatureSheetPlacement> kEditorLayoutRows[] = {
    {EditorLayout::main, "main", {}, detail::drawerOf(440)},
    {EditorLayout::portrait, "portrait", {}, detail::sheetAt(0.62)},
    {EditorLayout::mini, "mini", {}, detail::sheetAt(0.7)},
    {EditorLayout::phone, "phone", {}, detail::sheetAt(0.84)},
    {EditorLayout::phoneLandscape, "phoneLandscape", {}, detail::drawerOf(400)},
    {EditorLayout::fold, "fold", {}, detail::drawerOf(442, true)},
    {EditorLayout::foldTabletop, "foldTabletop", {}, detail::sheetAt(0.5)},
    {EditorLayout::foldCover, "foldCover", {}, detail::sheetAt(0.84)},
    {EditorLayout::androidTab, "androidTab", {}, detail::drawerOf(440)},
    {EditorLayout::desktop, "desktop", {}, detail::drawerOf(440)},
};
inline constexpr EnumTable kEditorLayoutTable{"EditorLayout", kEditorLayoutRows};
static_assert(kEditorLayoutTable.inOrder());
inline constexpr std::array<EditorLayout, 10> kEditorLayouts = kEditorLayoutTable.values();

class EditorLayouts : public EnumVocabulary<kEditorLayoutTable> {
 public:
  // The layout of a window: a foldable device's posture first (for no forced layout or a forced fold
  // layout), then the desktop layout for an unforced window of 1024 or more on a desktop system, then the
  // forced layout, else the size rules. Never fails.
  static EditorLayout resolve(std::optional<EditorLayout> forced, const QvAdaptiveInfo& info,
                              const WindowLayout& window, bool isDesktop);
  // The size rules: hinge and posture, then width and height.
  static EditorLayout forInfo(const QvAdaptiveInfo& info);
  // The fold layout a foldable device's posture asks for at this window size; none when it asks none.
  static std::optional<EditorLayout> forFold(const QvAdaptiveInfo& info, const WindowLayout& window);
  // How the layout shows the all-tools sheet.
  static FeatureSheetPlacement featureSheet(EditorLayout layout);
};

}  // namespace quorvel
