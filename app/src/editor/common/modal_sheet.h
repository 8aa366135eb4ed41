#pragma once
// A sheet held modally over a window: it dims the window, takes every pointer event and every key, and
// holds one body at the place its owner computes, sliding in from the bottom or the right edge along an
// ease-out curve. Escape closes it; a press on the dimmed part does not. The body lives under an editor
// scope of its own carrying the members of the scope above the context, except that its go closes the
// sheet before the editor's go leaves (and saves); the sheet follows changes of those members and closes
// by itself when that scope goes. It follows the window's size and the body's size hint.
//
// Opened from inside another modal sheet, it covers the window as a child of that sheet, so the two keep
// their order whatever is added to the window afterwards (a page, a drag card, a prompt).

#include <functional>

#include <QPointer>
#include <QWidget>

#include "app/src/async/future.h"

class QVariantAnimation;
class QvAdaptiveInfo;

namespace quorvel {

class EditorScope;

class ModalSheet : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDimAlpha = 0x80;
  static constexpr int kSlideMs = 200;

  enum class Slide { fromBottom, fromRight };
  // The body's resting rectangle in window coordinates, from the window's metrics and the body (whose
  // size hint it may read). Called again whenever the window's size or the body's size hint changes.
  using Place = std::function<QRect(const QvAdaptiveInfo& window, const QWidget& body)>;

  // Covers the window of context, under the editor scope above context (std::logic_error where there is
  // none). Takes ownership of body.
  ModalSheet(QWidget* context, QWidget* body, Slide slide, Place place);
  ~ModalSheet() override;

  // Completes when the sheet closes.
  Future<void> closed() const { return closed_.future(); }
  // Hides the sheet at once and deletes it on the event loop; the focus goes back where it was.
  void close();

  QWidget* body() const { return body_; }
  EditorScope* scope() const { return scope_; }
  // Where the body rests once it has slid in.
  QRect target() const { return target_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void cover();
  // Places the body along its slide: 0 outside the window, 1 at its resting place.
  void slideTo(double progress);
  void innerGo(const QString& path);
  void followOuter();

  QPointer<EditorScope> outer_;
  QPointer<QWidget> previousFocus_;
  QWidget* body_ = nullptr;
  EditorScope* scope_ = nullptr;
  QVariantAnimation* slide_ = nullptr;
  Slide from_;
  Place place_;
  QRect target_;
  Promise<void> closed_;
  bool closing_ = false;
};

}  // namespace quorvel
