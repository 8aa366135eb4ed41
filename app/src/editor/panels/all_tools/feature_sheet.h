#pragma once
// The all-tools sheet ("Tất cả công cụ"): a header with a close box, a row of five tabs and the current
// tab's body in a scrolling area. It follows the nearest editor scope (followScope): every tab acts on
// that scope's controller, and its links leave through the scope's go. The tab shown first is `initial`;
// afterwards only the tab row changes it, and each switch builds the new tab afresh, scrolled to the top
// (the colour tab's mix is seeded again).

#include <functional>

#include <QPointer>
#include <QWidget>

#include "app/src/commands/feature_sheet_placement.h"
#include "app/src/editor/panels/all_tools/feature_tab.h"

class QScrollArea;
class QvTapArea;

namespace quorvel {

class FeatureColorTab;
class FeatureDrawTab;
class EditorController;
class FeatureFrameTab;
class FeatureLayerTab;

class FeatureSheet final : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    FeatureTab initial = FeatureTab::draw;
    FeatureVariant variant = FeatureVariant::sheet;
    std::function<void()> close;
    // Opens the full layer panel over the sheet; none hides the layer tab's link to it.
    std::function<void(QWidget* context)> openLayerPanel;
  };

  explicit FeatureSheet(Options options, QWidget* parent = nullptr);

  FeatureTab tab() const { return tab_; }
  FeatureVariant variant() const { return options_.variant; }
  // The scrolling body of the current tab (keyed "feature-body-" + the tab's name).
  QScrollArea* body() const { return body_; }
  void setTab(FeatureTab tab);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  class TabButton;

  void sync(EditorController& controller);
  void buildBody();

  Options options_;
  FeatureTab tab_;
  std::vector<TabButton*> tabs_;
  QScrollArea* body_ = nullptr;
  QPointer<FeatureDrawTab> draw_;
  QPointer<FeatureColorTab> color_;
  QPointer<FeatureLayerTab> layer_;
  QPointer<FeatureFrameTab> frame_;
};

}  // namespace quorvel
