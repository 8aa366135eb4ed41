#pragma once
// The texture-atlas packer (ScreenIds::kAtlas): packs the nine sample sources onto atlas pages as the
// user switches sources and packer options, previews each page with per-sprite outlines, shows the fill,
// page count, GPU memory and draw calls, lists the files an export makes and exports one ZIP of the pages
// at every chosen scale with one engine's metadata. It has no link to the open project.
//
// Packing 29 sample frames and rendering the shown page stay on the UI thread, inside the change that asks
// for them (see bench/app/asset_tool_screens_bench.cpp). The export encodes and
// zips on a worker over a copy of the layout taken when it starts; a second press while it runs is
// ignored. A failed save shows "Xuất thất bại: …" and leaves the button and the names as they were.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/src/screens/atlas/atlas_rules.h"

class QvButton;

namespace quorvel {

class AssetToolLayout;
class AtlasOptionsPanel;
class AtlasSpriteList;
class AtlasWork;
class ProviderContainer;

class AtlasScreen final : public QWidget {
  Q_OBJECT

 public:

  explicit AtlasScreen(ProviderContainer& container, QWidget* parent = nullptr);

  const AtlasState& state() const { return state_; }
  bool exportBusy() const { return exportBusy_; }
  AssetToolLayout* frame() const { return frame_; }
  AtlasSpriteList* spriteList() const { return spriteList_; }
  AtlasWork* work() const { return work_; }
  AtlasOptionsPanel* options() const { return options_; }
  QvButton* exportButton() const { return exportButton_; }

  void toggleSprite(const std::string& id);
  void toggleScale(int scale);
  void setOptions(const AtlasOptions& options);
  void setFormat(AtlasFormat format);
  void selectPage(int page);
  void setOutlines(bool on);
  void exportAtlas();
  void back();

  // Makes the views show the present state.
  void rebuild();

 private:
  void toast(const QString& text);

  ProviderContainer& container_;
  AtlasState state_;
  bool exportBusy_ = false;
  // The outline colour of every frame name of every source; built once, shared by every preview state.
  std::shared_ptr<const std::map<std::string, QColor>> frameColors_;
  // The shown page rendered at scale 1, kept while the layout and the page stay: layoutSerial_ counts
  // the packings (a page's address could come back in a new layout).
  std::shared_ptr<const PixelBuffer> pageImage_;
  std::uint64_t layoutSerial_ = 0;
  std::optional<std::pair<std::uint64_t, int>> pageImageOf_;
  AssetToolLayout* frame_ = nullptr;
  AtlasSpriteList* spriteList_ = nullptr;
  AtlasWork* work_ = nullptr;
  AtlasOptionsPanel* options_ = nullptr;
  QvButton* exportButton_ = nullptr;
};

}  // namespace quorvel
