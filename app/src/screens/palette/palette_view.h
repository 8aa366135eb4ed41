#pragma once
// The palette page's body in the library frame, stateless: the palette list and the editing pane of the
// shown palette, arranged by the room they have: the two panes either side of a vertical hinge; else,
// from 760 px, the list as a 320 px column left of the scrolling pane; else the list 420 px high above
// the pane, the whole page scrolling.

#include <optional>

#include <QPointer>

#include "app/src/screens/library/library_body.h"
#include "app/src/screens/palette/palette_edit_pane.h"
#include "app/src/screens/palette/palette_list_pane.h"

namespace quorvel {

class PaletteView : public LibraryBody {
  Q_OBJECT

 public:
  enum class Arrangement { hingeSplit, sideBySide, stacked };

  static constexpr double kSideBySideMinWidth = 760;
  static constexpr int kListWidth = 320;
  static constexpr int kStackedListHeight = 420;
  static constexpr double kHingeGap = 8;
  static constexpr int kMargin = 24;

  struct State {
    PaletteListPane::State list;
    PaletteEditPane::State edit;
  };

  explicit PaletteView(QWidget* parent = nullptr);

  void setState(State state);
  void setBodyInfo(const QvBodyInfo& info) override;

  PaletteListPane* list() const { return list_; }
  PaletteEditPane* edit() const { return edit_; }
  Arrangement arrangement() const { return arrangement_; }
  static Arrangement arrangementFor(bool verticalHinge, const std::optional<QRectF>& hinge, double width);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange();

  PaletteListPane* list_ = nullptr;
  PaletteEditPane* edit_ = nullptr;
  QPointer<QWidget> shown_;
  Arrangement arrangement_ = Arrangement::stacked;
  bool arranged_ = false;
  std::optional<QvBodyInfo> info_;
  std::optional<QRectF> shownHinge_;
};

}  // namespace quorvel
