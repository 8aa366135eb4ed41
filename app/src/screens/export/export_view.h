#pragma once
// The export page as a view: a card at most 900 px wide with the header (title, document line, close
// button), the preview and the options side by side (stacked in a narrow window or over a vertical
// hinge) in a scroll, and the footer with the file name and the two buttons. It is fed one State and
// updates its widgets in place.

#include <functional>

#include <QString>
#include <QWidget>

#include "app/src/screens/export/export_options.h"
#include "app/src/screens/export/export_preview.h"

class QBoxLayout;
class QHBoxLayout;
class QvButton;
class QvElidedLine;
class QvIconButton;

namespace quorvel {

class ExportView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxCardWidth = 900;
  static constexpr int kStackedBelowWidth = 760;
  static constexpr int kColumnGap = 24;
  static constexpr int kStackedGap = 20;

  struct State {
    QString title;     // "Xuất <name>"
    QString infoLine;  // "W × H · n khung · fps fps · palette"
    ExportPreview::State preview;
    ExportOptionsColumn::State options;
    QString fileName;
    bool busy = false;
    std::function<void()> onExport;
    std::function<void()> onClose;
  };

  // frames: the document's frame count (it names the grid layout).
  ExportView(int frames, QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  bool isStacked() const { return stacked_; }

  ExportPreview* preview() const { return preview_; }
  ExportOptionsColumn* options() const { return options_; }
  QvButton* exportButton() const { return export_; }
  QvButton* cancelButton() const { return cancel_; }
  QvIconButton* closeButton() const { return close_; }
  QvElidedLine* fileNameLine() const { return fileName_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void arrange();

  State state_;
  QHBoxLayout* page_ = nullptr;
  QWidget* card_ = nullptr;
  QvElidedLine* title_ = nullptr;
  QvElidedLine* info_ = nullptr;
  QvIconButton* close_ = nullptr;
  QBoxLayout* body_ = nullptr;
  ExportPreview* preview_ = nullptr;
  ExportOptionsColumn* options_ = nullptr;
  QvElidedLine* fileName_ = nullptr;
  QvButton* cancel_ = nullptr;
  QvButton* export_ = nullptr;
  bool stacked_ = false;
};

}  // namespace quorvel
