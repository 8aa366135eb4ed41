/*
 * Draws one row of the layer list and turns pointer input on it into picks, menus and drags. The
 * row receives a view through present, stores it, updates its buttons and repaints; the handlers
 * read that stored view when they run, so a row given another node acts on the new one. Body
 * handles the mouse and reports drags to the host, while Face paints everything that is not a
 * button. layoutControls joins them: it places the buttons and tells Face where its text may
 * start.
 */
#include "app/src/editor/panels/layers/layer_row.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_menu.h"
#include "core/src/model/layer_label_color.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr double kRadius = 8;
constexpr double kDimmedOpacity = 0.4;
constexpr QRgb kSunken = 0xFF21252B;
constexpr QRgb kEmptyDot = 0xFF1B1F24;
constexpr int kDot = 12;
constexpr int kRightPadding = 8;

QColor accentFill() { return QvColors::withAlpha(QvColors::accent, 36); }
QColor accentBorder() { return QvColors::withAlpha(QvColors::accent, 115); }

QvTextStyle chipStyle() { return QvType::mono12().withSize(11); }

// Qt reports the Command key on macOS as ControlModifier and the Control key as MetaModifier, so
// testing both covers either key there.
bool multiKey(Qt::KeyboardModifiers modifiers) {
  return modifiers & (Qt::ShiftModifier | Qt::MetaModifier | Qt::ControlModifier);
}

}  // namespace

// The tap area of the row: picks on a tap, opens the menu on a right click, and turns a long press into
// a drag that it reports to the host until the button comes up.
class LayerRow::Body final : public QvTapArea {
 public:
  explicit Body(LayerRow* row) : QvTapArea(row), row_(row) {
    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPressMs);
    connect(&longPress_, &QTimer::timeout, this, [this] { startDrag(); });
    // The modifiers come from the mouse event behind the tap: the press and release handlers store
    // them before they pass the event to the base class. After the pick they are read afresh from
    // the keyboard.
    setOnTap(scopeAction(this, [this](EditorScope& scope) {
      scope.controller().selectNode(row_->view_.node, multiKey(modifiers_));
      modifiers_ = QGuiApplication::keyboardModifiers();
    }));
  }

  bool dragging() const { return dragging_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    modifiers_ = event->modifiers();
    // A right press does not reach the base class or the long-press timer, so it can start neither
    // a tap nor a drag. Accepting it keeps the release coming to this widget.
    if (event->button() == Qt::RightButton) {
      event->accept();  // the release opens the menu
      return;
    }
    if (event->button() == Qt::LeftButton) {
      // The local point tells the host where the row was grabbed, and the global one measures how
      // far the pointer has moved since.
      pressLocal_ = event->position().toPoint();
      pressGlobal_ = event->globalPosition().toPoint();
      longPress_.start();
    }
    QvTapArea::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint global = event->globalPosition().toPoint();
    // Once a drag runs, moves go to the host alone and the tap area sees none of them.
    if (dragging_) {
      row_->host_.dragMoved(global);
      return;
    }
    // A pointer that wanders before the long press is due gives up the drag. With a start distance
    // of 10, a move of 6 across and 5 down makes 11 and stops the timer. The base class still gets
    // the move and decides about the tap itself.
    if (longPress_.isActive() && (global - pressGlobal_).manhattanLength() > QApplication::startDragDistance()) {
      longPress_.stop();
    }
    QvTapArea::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Stopped before anything else, so that a release ahead of the timeout cannot turn into a drag
    // afterwards.
    longPress_.stop();
    modifiers_ = event->modifiers();
    if (dragging_) {
      // Cleared before the host is told: if the host hides this row while handling the end,
      // hideEvent must not report a second one.
      dragging_ = false;
      row_->host_.dragEnded(event->globalPosition().toPoint(), true);
      return;
    }
    if (event->button() == Qt::RightButton) {
      event->accept();
      openMenu(event->globalPosition().toPoint());
      return;
    }
    QvTapArea::mouseReleaseEvent(event);
  }
  void hideEvent(QHideEvent* event) override {
    longPress_.stop();
    // A row hidden in the middle of a drag cannot count on a release, so the drag ends here. The
    // false tells the host that this was no drop by the user, and the cursor stands in for the
    // missing event position.
    if (dragging_) {
      dragging_ = false;
      row_->host_.dragEnded(QCursor::pos(), false);
    }
    QvTapArea::hideEvent(event);
  }

 private:
  void startDrag() {
    // The tap area may have dropped the press while the timer was still running, and then no drag
    // starts.
    if (!interaction().pressed) return;
    // Ends the press in the tap area, so that letting go after the drag is not taken for a tap as
    // well.
    cancelPress();
    dragging_ = true;
    row_->host_.dragStarted(*row_, mapTo(row_, pressLocal_), pressGlobal_);
  }
  void openMenu(QPoint global) {
    EditorScope* scope = EditorScope::find(this);
    if (!scope || !row_->view_.node) return;
    // This runs inside a Qt event handler, which an exception must not leave, so a failure is
    // shown as a notice.
    try {
      LayerMenu::open(scope->controller(), row_->view_.node, global, row_);
    } catch (const std::exception& error) {
      scope->controller().showNotice(QString::fromUtf8(error.what()));
    }
  }

  LayerRow* row_;
  QTimer longPress_;
  QPoint pressLocal_;
  QPoint pressGlobal_;
  Qt::KeyboardModifiers modifiers_;
  bool dragging_ = false;
};

// What the body paints: its box, the label strip or colour dot, the name, the badges and the counts.
// The buttons are children placed by the row.
class LayerRow::Face final : public QWidget {
 public:
  explicit Face(LayerRow* row) : QWidget(row), row_(row) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  QSize sizeHint() const override { return {200, kHeight}; }

  int textStart = 0;  // where the strip, dot or name begins, after the buttons
  QRectF nameRoom;    // where the last paint put the name
  QRectF countRoom;   // where it put the pixel or layer count; empty when it showed none

 protected:
  void paintEvent(QPaintEvent*) override {
    const LayerRowView& v = row_->view_;
    const bool compact = row_->compact_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = row_->body_->interaction().hovered;
    QColor fill = Qt::transparent;
    QColor border = Qt::transparent;
    // Picked wins over hovered. In full mode each picked row gets the accent tint; in compact mode
    // a picked group or the active layer gets the raised fill, and the other picked rows get the
    // tint.
    if (v.picked && !compact) {
      fill = accentFill();
      border = accentBorder();
    } else if (v.picked) {
      fill = (v.group || v.active) ? QColor(QvColors::raised) : accentFill();
      border = QColor(QvColors::border);
    } else if (hovered) {
      fill = compact ? QColor(kSunken) : QColor(QvColors::raised);
    }
    // Comes after the other cases, so the accent border marks a drop into this row whatever its
    // state. Drops above and below use the drop line instead.
    if (row_->drop_ == LayerDrop::into) border = QColor(QvColors::accent);
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, fill, border);

    double x = textStart;
    const double mid = height() / 2.0;
    // The compact strip takes its 10 pixels even when the node has no label and the strip is
    // transparent, so names at one depth line up. In full mode only layers have a dot, and a
    // group's name starts at textStart.
    if (compact) {
      const QColor strip = v.label == LayerLabel::none ? QColor(Qt::transparent) : QColor::fromRgba(layerLabelColor(v.label));
      QvPainting::roundedBox(painter, QRectF(x, mid - 10, 3, 20), 2, strip, std::nullopt);
      x += 3 + 7;
    } else if (!v.group) {
      const QColor dot = v.dot ? QColor::fromRgba(*v.dot) : QColor(kEmptyDot);
      QvPainting::roundedBox(painter, QRectF(x, mid - kDot / 2.0, kDot, kDot), 3, dot, QColor(QvColors::border));
      x += kDot + 8;
    }

    // From here on right is the edge of the room still free, and it moves left with each item.
    // Compact rows first leave 44 pixels for the "more" button.
    double right = width() - kRightPadding - (compact ? 44 : 0);
    const QvTextStyle mono = QvType::mono12().withColor(QColor(QvColors::textMuted));
    // The counts come first from the right and always show whole: the name gives way to them.
    countRoom = QRectF();
    // In a row 300 wide, right starts at 292. A count 40 wide is drawn from 252 to 292, and with
    // the gap of 6 the free room then ends at 246.
    auto trailing = [&](const QString& text, double gap) {
      const double w = QvText::measure(text, mono).width();
      countRoom = QRectF(right - w, 0, w, height());
      QvText::draw(painter, countRoom, text, mono, QvTextOptions::oneLine(Qt::AlignRight).uncut());
      right -= w + gap;
    };
    // Counts are left out on deeper rows, where the indent already takes width from the name:
    // pixels show at depths 0 and 1, and the number of layers only on a top-level group.
    if (!compact && v.pixelCount && v.depth < 2) trailing(QString::number(*v.pixelCount) + QStringLiteral(" px"), 6);
    if (!compact && v.group && v.depth == 0) trailing(QString::number(v.leaves) + QStringLiteral(" lớp"), 6);

    // The badges share the room left with the name, one share to its three, and are scaled down to fit
    // their share: a long name stays readable beside an opacity chip in a narrow panel. They are laid
    // out twice: measured, then painted at that scale from the right edge.
    double badgeRight = right;
    bool painting = false;
    // A chip is its text plus 8 pixels, in a box 18 high, followed by a gap of 4 to its left. The
    // position moves on both passes, but only the second one draws.
    auto chip = [&](const QString& text, QColor color) {
      const QvTextStyle style = chipStyle();
      const double w = QvText::measure(text, style).width() + 8;
      if (painting) {
        const QRectF box(badgeRight - w, mid - 9, w, 18);
        QvPainting::roundedBox(painter, box, 4, Qt::transparent, QColor(QvColors::border));
        QvText::draw(painter, box, text, style, color, QvTextOptions::oneLine(Qt::AlignHCenter).uncut());
      }
      badgeRight -= w + 4;
    };
    auto icon = [&](const QvIconDataPtr& glyph, QColor color) {
      if (painting) {
        painter.save();
        painter.translate(badgeRight - 13, mid - 6.5);
        QvIconPainter(glyph, color, glyph->strokeWidth()).paint(painter, {13, 13});
        painter.restore();
      }
      badgeRight -= 13 + 4;
    };
    // Starts again from the right edge on each call, so that the measuring and the painting pass
    // agree, and returns the width used, gaps included. The lock is a badge only in compact mode,
    // which has no lock button.
    auto badges = [&] {
      badgeRight = right;
      if (!compact) {
        if (v.pivot) icon(QvIcons::target(), QColor(QvColors::accent));
        if (v.opacityPercent < 100) chip(QString::number(v.opacityPercent) + QLatin1Char('%'), QColor(QvColors::textMuted));
        if (v.blend != LayerBlend::normal) chip(blendLabel(v.blend), QColor(QvColors::textMuted));
      } else if (v.locked) {
        icon(QvIcons::lock(), QColor(QvColors::textMuted));
      }
      if (!v.group && v.solo) chip(QStringLiteral("S"), QColor(QvColors::warning));
      return right - badgeRight;
    };
    const double badgeWidth = badges();
    if (badgeWidth > 0) {
      // With 200 pixels free and badges 80 wide, the share is 50 and the scale 0.625, which leaves
      // 150 for the name. Badges 30 wide fit in the share and keep their size. The test above
      // keeps a row without badges from dividing by zero.
      const double share = std::min(badgeWidth, std::max(0.0, right - x) / 4);
      const double scale = share / badgeWidth;
      painter.save();
      // Moving the origin to the right edge and the middle line before scaling, and back after it,
      // shrinks the badges towards that point, so they stay against the edge and centred.
      painter.translate(right, mid);
      painter.scale(scale, scale);
      painter.translate(-right, -mid);
      painting = true;
      badges();
      painter.restore();
      right -= share;
    }

    nameRoom = QRectF(x, 0, std::max(0.0, right - x), height());
    // A node that is not shown takes the disabled colour even when it is picked.
    const QColor nameColor = !v.shownVisible ? QColor(QvColors::textDisabled)
                             : v.picked      ? QColor(QvColors::textStrong)
                                             : QColor(QvColors::text);
    QvText::draw(painter, nameRoom, v.name, row_->nameStyle(), nameColor, QvTextOptions::oneLine());
  }

 private:
  LayerRow* row_;
};

// Face records this room while painting, so the answer is that of the last paint, moved into the
// row's coordinates.
QRectF LayerRow::nameRoom() const { return face_->nameRoom.translated(face_->mapTo(this, QPoint())); }

QRectF LayerRow::countRoom() const {
  // Moving an empty rectangle would give it a position, so a row without a count returns a plain
  // empty one.
  return face_->countRoom.isEmpty() ? QRectF() : face_->countRoom.translated(face_->mapTo(this, QPoint()));
}

QvTextStyle LayerRow::nameStyle() const {
  const QvTextStyle style = compact_ ? QvType::bodySmall() : QvType::bodySmall().withSize(14);
  return style.withWeight(compact_ && (view_.group || view_.active) ? 600 : 500);
}

// The host is kept by reference and must outlive the row. Body and Face come first, because the
// buttons are children of the row itself and have to stand above them.
LayerRow::LayerRow(bool compact, LayerDragHost& host, QWidget* parent)
    : QWidget(parent), compact_(compact), host_(host) {
  setFixedHeight(kHeight);
  body_ = new Body(this);
  body_->setBorderRadius(kRadius);
  face_ = new Face(this);
  body_->setContent(face_);
  // Face takes the hover state from the body while painting, so a change there has to repaint it.
  connect(body_, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });

  chevron_ = new QvIconButton(QvIcons::chevronDown(), QString(), this);
  chevron_->setBodySize(32);
  chevron_->setIconSize(14);
  chevron_->setColor(QColor(QvColors::textMuted));
  chevron_->setOnPressed(scopeAction(chevron_, [this](EditorScope& scope) {
    // The cast to LayerGroup is unchecked, so the group flag has to be tested first.
    if (view_.group) scope.controller().toggleCollapsed(std::static_pointer_cast<LayerGroup>(view_.node));
  }));
  eye_ = new QvIconButton(QvIcons::eye(), QString(), this);
  eye_->setBodySize(compact ? 40 : 36);
  eye_->setIconSize(compact ? 18 : 17);
  eye_->setOnPressed(scopeAction(eye_, [this](EditorScope& scope) { scope.controller().toggleNodeVisible(view_.node); }));
  if (compact) {
    more_ = new QvIconButton(QvIcons::more(), QString(), this);
    more_->setBodySize(36);
    more_->setIconSize(16);
    more_->setColor(QColor(QvColors::textMuted));
    more_->setOnPressed(scopeAction(more_, [this](EditorScope& scope) {
      // The menu opens at the lower left corner of the button, in screen coordinates.
      LayerMenu::open(scope.controller(), view_.node, more_->mapToGlobal(QPoint(0, more_->height())), this);
    }));
  } else {
    lock_ = new QvIconButton(QvIcons::unlock(), QString(), this);
    lock_->setBodySize(32);
    lock_->setIconSize(15);
    // In the side panels the eye and the lock take no more width than their boxes (the row's height is
    // their hit height): the name, its badges and its count share a 300-pixel panel with them.
    eye_->setMinSize({36, 44});
    lock_->setMinSize({32, 44});
    lock_->setOnPressed(scopeAction(lock_, [this](EditorScope& scope) { scope.controller().toggleNodeLocked(view_.node); }));
  }
  dropLine_ = new QWidget(this);
  dropLine_->setObjectName(QStringLiteral("layer-drop-line"));
  // The line lies over the body and must not take the presses and moves meant for it.
  dropLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A plain widget paints its palette's window colour only with this on; the accent set below
  // would not show otherwise.
  dropLine_->setAutoFillBackground(true);
  QPalette palette = dropLine_->palette();
  palette.setColor(QPalette::Window, QColor(QvColors::accent));
  dropLine_->setPalette(palette);
  dropLine_->hide();
}

QWidget* LayerRow::body() const { return body_; }

// No Qt layout manages the children, so each change of width has to place them again.
void LayerRow::resizeEvent(QResizeEvent*) { layoutControls(); }

// Returns whether anything changed. shown_ lets the first call through even when the view equals
// the default one, as the names, icons and tooltips are not set before it.
bool LayerRow::present(const LayerRowView& view, std::optional<LayerDrop> drop, bool dimmed) {
  if (shown_ && view == view_ && drop == drop_ && dimmed == dimmed_) return false;
  shown_ = true;
  // Compared before view_ is overwritten, since afterwards the old key and node are gone.
  const bool keyChanged = view.key() != view_.key() || view.node != view_.node;
  view_ = view;
  drop_ = drop;
  if (keyChanged || objectName().isEmpty()) setObjectName(view_.key());
  body_->setSemanticLabel((view_.group ? QStringLiteral("Nhóm ") : QStringLiteral("Lớp ")) + view_.name);
  body_->setSelected(view_.picked);

  chevron_->setVisible(view_.group);
  if (view_.group) {
    chevron_->setObjectName(QStringLiteral("group-toggle-") + view_.name);
    chevron_->setIcon(view_.collapsed ? QvIcons::chevronRight() : QvIcons::chevronDown());
    chevron_->setTooltip((view_.collapsed ? QStringLiteral("Mở nhóm ") : QStringLiteral("Thu gọn nhóm ")) + view_.name);
  }
  const QString prefix = view_.group ? QStringLiteral("group-") : QStringLiteral("layer-");
  // Object names use the name for a group and the leaf index for a layer.
  const QString id = view_.group ? view_.name : QString::number(view_.leafIndex);
  eye_->setObjectName(prefix + QStringLiteral("eye-") + id);
  eye_->setIcon(view_.visible ? QvIcons::eye() : QvIcons::eyeOff());
  eye_->setTooltip((view_.visible ? QStringLiteral("Ẩn ") : QStringLiteral("Hiện ")) + view_.name);
  // The icon follows visible and the colour follows shownVisible. They are separate values, so an
  // open eye can appear in the disabled colour.
  eye_->setColor(QColor(view_.shownVisible ? QvColors::text : QvColors::textDisabled));
  if (lock_) {
    lock_->setObjectName(prefix + QStringLiteral("lock-") + id);
    lock_->setIcon(view_.locked ? QvIcons::lock() : QvIcons::unlock());
    lock_->setTooltip((view_.locked ? QStringLiteral("Mở khoá ") : QStringLiteral("Khoá ")) + view_.name);
    lock_->setColor(QColor(view_.locked ? QvColors::warning : QvColors::textMuted));
  }
  if (more_) {
    more_->setObjectName(prefix + QStringLiteral("more-") + id);
    more_->setTooltip(QStringLiteral("Menu ") + view_.name);
  }

  // The effect is replaced only when the state changes. The widget owns it, and setting null
  // deletes it and brings back full opacity.
  if (dimmed != dimmed_) {
    dimmed_ = dimmed;
    if (dimmed) {
      auto* effect = new QGraphicsOpacityEffect(this);
      effect->setOpacity(kDimmedOpacity);
      setGraphicsEffect(effect);
    } else {
      setGraphicsEffect(nullptr);
    }
  }
  // Has to follow the assignments above: it reads the depth, the drop and dimmed_, and sets
  // textStart for the repaint that comes next.
  layoutControls();
  face_->update();
  return true;
}

// Places the controls from the left, beginning at the indent. For a full-mode layer at depth 0 the
// eye takes 36 pixels, the lock 32 and the gap 2, so the text starts at 70; a group has its
// chevron before them.
void LayerRow::layoutControls() {
  body_->setGeometry(0, 0, width(), kHeight);
  int x = view_.depth * kIndent;
  // The buttons stand over the body (its content lets no pointer through), in the row's coordinates.
  auto place = [&](QWidget* control) {
    const QSize size = control->sizeHint();
    control->setGeometry(x, (kHeight - size.height()) / 2, size.width(), size.height());
    control->raise();
    x += size.width();
  };
  if (view_.group) place(chevron_);
  place(eye_);
  if (lock_) {
    place(lock_);
    x += 2;
  }
  face_->textStart = x;
  if (more_) {
    // Placed from the right edge, so the indent does not move it.
    const QSize size = more_->sizeHint();
    more_->setGeometry(width() - size.width(), (kHeight - size.height()) / 2, size.width(), size.height());
    more_->raise();
  }
  // The drop line lies over the body, on its top edge for above and its bottom edge for below.
  const bool line = (drop_ == LayerDrop::above || drop_ == LayerDrop::below) && !dimmed_;
  dropLine_->setVisible(line);
  if (line) {
    const int left = view_.depth * kIndent;
    // The line is 2 pixels high and starts at the row's indent, which shows the depth of the drop
    // row. Its width stops at zero when the indent is wider than the row.
    dropLine_->setGeometry(left, drop_ == LayerDrop::above ? 0 : kHeight - 2, std::max(0, width() - left), 2);
    dropLine_->raise();
  }
}

}  // namespace quorvel
