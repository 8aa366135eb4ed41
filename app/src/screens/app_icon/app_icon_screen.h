#pragma once
// The app-icon generator (ScreenIds::kAppIcon): one of four sample characters over a patterned 32 x 32
// background, with its outline, mask and scaling mode, previewed large and on a mock home screen, and
// exported as the Android and iOS icon sets of the chosen sizes in one ZIP ("<character>_icons.zip").
//
// A change renders the large preview (at most 384 x 384) and the 60 px home icon on the UI thread, only
// when the icon's look changed (within the 10 ms budget: see bench/app/asset_tool_screens_bench.cpp). The export
// renders, encodes and zips on a worker over the icon settings taken when it starts; a second press while it runs
// is ignored. A failed save shows "Xuất thất bại: …" and leaves the button as it was.

#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/src/screens/app_icon/app_icon_rules.h"

class QvButton;

namespace quorvel {

class AppIconPreview;
class AppIconSizes;
class AppIconSource;
class ProviderContainer;
class ToolScaffold;

class AppIconScreen final : public QWidget {
  Q_OBJECT

 public:
  // From this window width, without a vertical hinge, the source column sits beside the preview.
  static constexpr double kWideMinWidth = 1000;
  static constexpr int kWidePreview = 384;
  static constexpr int kNarrowPreview = 288;

  explicit AppIconScreen(ProviderContainer& container, QWidget* parent = nullptr);

  const AppIconState& state() const { return state_; }
  bool wide() const { return wide_; }
  bool exportBusy() const { return exportBusy_; }
  ToolScaffold* scaffold() const { return scaffold_; }
  AppIconSource* source() const { return source_; }
  AppIconSizes* sizes() const { return sizes_; }
  AppIconPreview* preview() const { return preview_; }
  QvButton* exportButton() const { return exportButton_; }
  // How many times the two previews were rendered.
  int renders() const { return renders_; }

  void setSprite(IconSprite sprite);
  void setScale(int scale);
  void setBackground(IconBackground background);
  void setPrimary(char letter);
  void setSecondary(char letter);
  void setOutline(bool on);
  void setSafeZone(bool on);
  void setMask(IconMask mask);
  void setFit(IconFit fit);
  void toggleTarget(int size);
  void exportIcons();

  // Places the pieces for the window's room and makes them show the present state.
  void rebuild();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // What the two previews depend on: every choice of the icon's look and the preview size.
  struct LookKey {
    AppIconState look;
    int size = 0;
    bool operator==(const LookKey& other) const;
  };

  // Applies a change of the icon's choices: the last export's count goes.
  template <class Change>
  void change(Change apply);
  void arrange();
  void toast(const QString& text);

  ProviderContainer& container_;
  AppIconState state_ = AppIconRules::initial();
  bool exportBusy_ = false;
  bool wide_ = false;
  bool arranged_ = false;
  bool watching_ = false;
  std::optional<LookKey> rendered_;
  std::shared_ptr<const PixelBuffer> big_;
  std::shared_ptr<const PixelBuffer> home_;
  int renders_ = 0;
  ToolScaffold* scaffold_ = nullptr;
  QWidget* sourceColumn_ = nullptr;  // the workspace's left column, shown when wide
  QWidget* sideSource_ = nullptr;    // the source and its gap in the side panel, shown when narrow
  AppIconSource* source_ = nullptr;
  AppIconSizes* sizes_ = nullptr;
  AppIconPreview* preview_ = nullptr;
  QvButton* exportButton_ = nullptr;
};

}  // namespace quorvel
