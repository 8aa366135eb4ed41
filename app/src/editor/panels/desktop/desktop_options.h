#pragma once
// The desktop layout's strip of tool options: the current tool's name, the brush sizes 1 to 3, the
// pressure-sizing and mirror chips (in a group that scrolls sideways when the strip is narrow), the zoom
// readout, and the command-palette and export buttons, which keep their places at the right.
//
// While the setting pressureSize is on no size is selected: the pen's pressure chooses the size. Tapping
// a size sets it and turns pressureSize off. The zoom readout follows the canvas view alone, so zooming
// and panning touch only that text; the rest follows the nearest editor scope (followScope) and the
// settings.

#include <array>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/editor_actions.h"
#include "app/src/platform/target_platform.h"

class QScrollArea;
class QvSectionLabel;
class QvStyledText;
class QvTapArea;

namespace quorvel {

class CanvasView;
class EditorController;
class SettingsNotifier;
class ToggleChip;

class DesktopOptions final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 46;
  // The least width of the tool's name; the box grows to hold the longest name whole.
  static constexpr int kToolBoxWidth = 106;

  // The settings notifier must outlive the strip or be deleted first.
  DesktopOptions(const EditorActions& actions, SettingsNotifier& settings,
                 TargetPlatform platform = currentTargetPlatform(), QWidget* parent = nullptr);

  QScrollArea* scrollingGroup() const { return scroll_; }

  // "zoom 800% · 32 × 32": the zoom in whole percent, rounded half away from zero. The zoom given is the
  // view's device zoom, so the percentage tells what the screen shows on any pixel ratio.
  static QString zoomText(double zoom, int width, int height);
  // "Bảng lệnh ⌘K" on macOS, "Bảng lệnh Ctrl+K" elsewhere: the command palette's shortcut as bound.
  static QString allToolsLabel(TargetPlatform platform);
  // "Cỡ 2 px".
  static QString sizeLabel(int size);

 private:
  class SizeFace;

  // Reads the controller and the settings again.
  void sync();
  void syncZoom();
  bool pressureSize() const;
  // Publishes pressureSize and saves it; the strip follows through the settings' change. A failed save
  // puts the setting back and says so in the editor's notice.
  void setPress(bool on);
  void chooseSize(int size);

  QPointer<EditorController> controller_;
  QPointer<CanvasView> view_;
  QPointer<SettingsNotifier> settings_;
  QScrollArea* scroll_ = nullptr;
  QvSectionLabel* tool_ = nullptr;
  std::array<QvTapArea*, 3> sizes_{};
  std::array<SizeFace*, 3> sizeFaces_{};
  ToggleChip* pressure_ = nullptr;
  ToggleChip* mirror_ = nullptr;
  QvStyledText* zoom_ = nullptr;
  NotifierLink zoomLink_;
};

}  // namespace quorvel
