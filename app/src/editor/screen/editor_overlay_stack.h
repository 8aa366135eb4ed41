#pragma once
// The canvas stack that the editor screen hands to its layout: the pixel canvas, an open ring menu and the
// editor notice, each filling the stack, the notice on top. One stack lives as long as its controller is
// attached and moves between layouts (and into the hidden interface), so the canvas is never rebuilt by a
// layout change.

#include <QPointer>
#include <QWidget>

namespace quorvel {

class EditorNotice;
class PixelCanvas;

class EditorOverlayStack final : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of the canvas.
  explicit EditorOverlayStack(PixelCanvas* canvas, QWidget* parent = nullptr);

  // Null once dropped.
  PixelCanvas* canvas() const { return canvas_; }
  // Deletes the canvas at once: its controller is being let go, and the canvas must not outlive it.
  void dropCanvas();
  EditorNotice* notice() const { return notice_; }
  // The open ring menu between the canvas and the notice; null removes the one shown (hidden at once,
  // deleted from the event loop). Takes ownership.
  void setRing(QWidget* ring);
  QWidget* ring() const { return ring_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange();

  QPointer<PixelCanvas> canvas_;
  QPointer<QWidget> ring_;
  EditorNotice* notice_;
};

}  // namespace quorvel
