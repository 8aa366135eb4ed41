#pragma once
// A modal layer over a whole window: it dims the page below, takes every pointer event so nothing below
// reacts, and holds one content widget: centred (a prompt, a question) or along the bottom edge at the
// window's width (a bottom sheet, as tall as it asks within the window less a strip at the top). A press outside the content is
// reported, so the owner decides whether that dismisses it. It follows the window's size. Prompts and
// questions finish through callbacks; nothing here runs an event loop of its own.

#include <functional>

#include <QPointer>
#include <QWidget>

namespace quorvel {

class WindowOverlay : public QWidget {
  Q_OBJECT

 public:
  // Alpha of the black that dims the page below.
  static constexpr int kDimAlpha = 0x8A;

  enum class Placement { centred, bottom };
  // The strip of dimmed window a bottom sheet leaves above itself at the least.
  static constexpr int kSheetTopGap = 48;

  // Covers the top-level window of anchor and shows content in it, no wider than maxWidth. Takes
  // ownership of content.
  WindowOverlay(QWidget* anchor, QWidget* content, int maxWidth, Placement placement = Placement::centred);

  QWidget* content() const { return content_; }
  // Called when a press lands outside the content.
  void setOnOutsideTap(std::function<void()> onOutsideTap) { onOutsideTap_ = std::move(onOutsideTap); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void cover();

  QPointer<QWidget> content_;
  std::function<void()> onOutsideTap_;
};

// Hides the overlay at once and deletes it on the event loop (after the call that closes it, which may
// be running in its content); overlay is null afterwards. Nothing for a null overlay.
void closeOverlay(QPointer<WindowOverlay>& overlay);

// Puts column into the dialog box of an overlay, filling holder: `surface` with a 1 px `border` line,
// corner radius 14 and 22 px of padding. Takes ownership of column.
void fillWithDialogBox(QWidget* holder, QWidget* column);

}  // namespace quorvel
