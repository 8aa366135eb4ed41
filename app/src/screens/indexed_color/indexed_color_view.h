#pragma once
// The view of the indexed colour screen, fed one IndexedColorState: the workspace (the index panel and
// the centre column) and, apart from it, the side panel of the lookup table, which the screen hands to
// its scaffold. From 900 px the index panel scrolls in its own 332 px column beside the centre column;
// narrower, one scrolling column holds both.

#include <QPointer>
#include <QWidget>

#include "app/src/screens/indexed_color/indexed_color_state.h"

namespace quorvel {

class CenterColumn;
class IndexPanel;
class LutPanel;

class IndexedColorView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWideMinWidth = 900;
  static constexpr int kIndexColumnWidth = 332;
  static constexpr int kStackGap = 20;

  // lutPanel is made here but owned by whoever places it (the screen's scaffold).
  explicit IndexedColorView(QWidget* parent = nullptr);

  void setState(const IndexedColorState& state);

  IndexPanel* indices() const { return indices_; }
  CenterColumn* center() const { return center_; }
  LutPanel* lutPanel() const { return lut_; }
  bool isWide() const { return wide_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange(bool wide);

  IndexPanel* indices_ = nullptr;
  CenterColumn* center_ = nullptr;
  LutPanel* lut_ = nullptr;
  QPointer<QWidget> arrangement_;
  bool wide_ = false;
};

}  // namespace quorvel
