#pragma once
// The one pressable region of the design system. It draws no look of its own: it hosts content
// that the caller draws, tracks hover and press for it (interaction()), and adds what every
// pressable thing needs: a minimum hit box around the centred content, activation by Enter and
// Space, a focus ring shown only when keyboard traversal brought the focus, a pointing-hand
// cursor, an accessible button and an optional tooltip.

#include <QColor>
#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <optional>

#include "design/src/widgets/qv_focus_ring.h"
#include "design/src/widgets/qv_interaction.h"

class QvTapArea : public QWidget {
  Q_OBJECT

 public:
  explicit QvTapArea(QWidget* parent = nullptr);
  ~QvTapArea() override;

  // What a tap or a keyboard activation does; none disables the area. The current action is read
  // when it fires, so it may be replaced at any time. It must not throw: callers catch at their
  // own boundary. The area may be deleted by its own action.
  void setOnTap(std::function<void()> onTap);
  bool isTapEnabled() const { return static_cast<bool>(onTap_); }

  // The content, drawn by the caller. The area takes ownership, centres it in the hit box and
  // lets pointer input over it reach the area. A content with an expanding size policy fills the
  // box in that direction; otherwise it keeps its size hint.
  void setContent(QWidget* content);
  QWidget* content() const { return content_; }

  void setMinSize(const QSizeF& minSize);  // 44 × 44 is the standard
  QSizeF minSize() const { return minSize_; }
  void setBorderRadius(double radius);  // corner radius of the content, for the focus ring
  double borderRadius() const { return borderRadius_; }
  // How far text drawn up to the content's edge keeps clear of it, so that the focus ring (which reaches
  // QvFocusRing::kSpan in) never runs over a letter.
  static constexpr int kTextClearOfRing = QvFocusRing::kSpan + 2;
  // Whether the content is light just inside a darker edge: filled with the accent, or a colour in a thin
  // frame. The focus ring is two lines, a dark one on the edge with the
  // accent inside it, so that an edge drawn in the accent or a light colour still changes; on such a
  // content the accent goes on the edge and the dark line inside it, against the light. Off by default.
  // Every accent-filled pressable thing (primary buttons, chosen tiles, switches) says so here.
  void setLightInside(bool light);
  bool lightInside() const { return lightInside_; }
  // Accessibility label; when given, the content's own accessibility information is hidden.
  void setSemanticLabel(const QString& label);
  QString semanticLabel() const { return semanticLabel_; }
  void setSelected(std::optional<bool> selected);
  std::optional<bool> selected() const { return selected_; }
  void setToggled(std::optional<bool> toggled);
  std::optional<bool> toggled() const { return toggled_; }
  void setTooltip(const QString& tooltip);

  QvInteraction interaction() const { return {hovered_, pressed_, isTapEnabled()}; }
  bool focusRingVisible() const;
  // The content's bounds inside the area (the whole area when there is no content).
  QRect contentRect() const;
  // Calls the tap action as a tap or key activation would; false when the area is disabled.
  bool activate();
  // Drops a press in progress, so that its release taps nothing: for a press that turned into
  // something else (a long press that opened a menu).
  void cancelPress() { setPressed(false); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void interactionChanged(const QvInteraction& interaction);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;

 private:
  class FocusRing;

  void setHovered(bool hovered);
  void setPressed(bool pressed);
  void notifyInteraction(const QvInteraction& before);
  void layoutContent();
  void updateFocusRing();
  void updateAccessibleState();

  std::function<void()> onTap_;
  QPointer<QWidget> content_;
  FocusRing* ring_ = nullptr;
  QSizeF minSize_{44, 44};
  double borderRadius_ = 8;
  bool lightInside_ = false;
  QString semanticLabel_;
  std::optional<bool> selected_;
  std::optional<bool> toggled_;
  bool hovered_ = false;
  bool pressed_ = false;
  bool keyboardFocus_ = false;  // the focus came by Tab, Backtab or a shortcut
  bool heldFocus_ = false;      // the focus was given to the area, not picked at window activation
  QPoint pressPosition_;
};
