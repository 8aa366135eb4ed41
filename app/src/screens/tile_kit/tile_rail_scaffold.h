#pragma once
// The frame of the square and autotile editors: the tool scaffold around the map. In a window that fits
// three columns (TileEditorKinds::threeColumns) a rail on the left holds the editor's list and the top bar
// holds the bar pieces; in a narrower one both are hidden and the side panel shows its top pieces (the
// same controls made a second time) above its own content. The choice is made again whenever the window
// changes (ToolFrame::windowChanged).

#include <functional>
#include <vector>

#include <QMargins>
#include <QString>
#include <QWidget>

#include "app/src/screens/kit_frame/tool_scaffold.h"

namespace quorvel {

class TileRailScaffold : public QWidget {
  Q_OBJECT

 public:
  // The scaffold takes ownership of every widget.
  struct Parts {
    QWidget* workspace = nullptr;
    int railWidth = 0;
    QMargins railPadding;
    QWidget* rail = nullptr;                 // scrolls within the rail
    std::vector<QWidget*> panelTop;          // narrow windows only: 20 px apart, 24 px above the panel
    QWidget* panel = nullptr;                // always shown
    std::vector<QWidget*> barPieces;         // three columns only, first in the top bar
    std::vector<QWidget*> actions;           // always shown, after the bar pieces
  };

  struct Frame {
    QString backLabel;
    QString backKey;
    QString title;
    QString subtitle;
    double panelWidth = 360;
    std::function<void()> onBack;
    ToolScaffold::Shortcuts shortcuts;
  };

  explicit TileRailScaffold(Parts parts, QWidget* parent = nullptr);

  // Frames the scaffold the first time and again only when the subtitle changes: the back action and
  // the shortcuts are those of the first frame.
  void setFrame(Frame frame);

  ToolScaffold* scaffold() const { return scaffold_; }
  bool threeColumns() const { return threeColumns_; }

 private:
  void arrange();

  ToolScaffold* scaffold_ = nullptr;
  QWidget* rail_ = nullptr;
  QWidget* panelTop_ = nullptr;
  std::vector<QWidget*> barPieces_;
  bool framed_ = false;
  bool threeColumns_ = false;
  QString subtitle_;
};

}  // namespace quorvel
