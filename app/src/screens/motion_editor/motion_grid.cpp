/*
 * Shows an animation as a grid: a header of frame numbers, a strip of event dots and one row per
 * layer, with a legend below. setState copies the view state and rebuilds the widgets only when
 * the number of layers or frames changes; otherwise it repaints the existing ones. Painters and
 * tap handlers hold only indexes and read state_ when they run, so widgets outlive many states.
 * Taps go out through state_.actions, and the grid changes when the next state arrives. The
 * header, events and layers share one sideways scroller, while only the layer rows scroll
 * vertically.
 */
#include "app/src/screens/motion_editor/motion_grid.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/screens/kit_frame/key_free_scroll.h"
#include "app/src/screens/motion_editor/motion_marks.h"
#include "app/src/screens/motion_editor/motion_tap.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_card.h"

namespace quorvel {

namespace {

// The tints are translucent, so row and column tints add up where the active layer crosses the
// current frame, and content drawn beneath stays visible.
const QColor kColumnTint = QvColors::withAlpha(QvColors::accent, 0x14);
const QColor kHeaderTint = QvColors::withAlpha(QvColors::accent, 0x29);
const QColor kRowTint = QvColors::withAlpha(QvColors::accent, 0x0F);

// A plain painted strip (the dividers, the event row's cells, the legend).
class Painted final : public QWidget {
 public:
  using Paint = std::function<void(QPainter&, const QRectF&)>;
  // A width or height of 0 leaves that direction to the layout; QSize(0, 1), for instance, is a
  // line of fixed height that stretches sideways.
  Painted(QSize size, Paint paint) : paint_(std::move(paint)) {
    if (size.width() > 0) setFixedWidth(size.width());
    if (size.height() > 0) setFixedHeight(size.height());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint_(painter, QRectF(rect()));
  }

 private:
  Paint paint_;
};

void leftSeparator(QPainter& painter, const QRectF& face) {
  painter.fillRect(QRectF(face.left(), face.top(), 1, face.height()), QColor::fromRgba(QvColors::divider));
}

// The diamond of a key: a square with rounded corners turned by 45 degrees about centre.
void diamond(QPainter& painter, QPointF centre, double side, double radius) {
  // The save and restore pair keeps the rotation, antialiasing and brush from leaking into what
  // the caller draws next.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Moving the origin to the centre first makes the square turn in place. A side of 12 spans about
  // 17 px from tip to tip once turned.
  painter.translate(centre);
  painter.rotate(45);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(MotionMarks::kKey));
  painter.drawRoundedRect(QRectF(-side / 2, -side / 2, side, side), radius, radius);
  painter.restore();
}

// The handler is left to the caller: setState gives these buttons their taps, because whether they
// may act depends on the frame count.
MotionTap* smallButton(const QString& glyph, const QString& label, const QString& key) {
  auto* button = new MotionTap(QSize(32, 32), {});
  button->setObjectName(key);
  button->setSemanticLabel(label);
  button->setMinSize(QSizeF(32, 32));
  button->setBorderRadius(8);
  button->setPaint([glyph](QPainter& painter, const QRectF& face, const QvInteraction& state) {
    painter.setBrush(QColor::fromRgba(QvColors::raised));
    painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
    painter.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    QvText::draw(painter, face, glyph, QvType::body(),
                 QColor(state.enabled ? QvColors::textStrong : QvColors::textDisabled),
                 QvTextOptions::oneLine(Qt::AlignCenter));
  });
  return button;
}

}  // namespace

QString MotionGrid::cellLabel(const QString& layer, int frame, bool key) {
  // The layer name is joined on rather than passed through arg, so a percent sign in it is kept as
  // text. Layer "A" at frame 0 with a key gives "A, khung 1, khung khoá".
  return layer + QStringLiteral(", khung %1").arg(frame + 1) + (key ? QStringLiteral(", khung khoá") : QString());
}

// Only the frame around the grid is made here; the rows and columns need counts and come with the
// first setState. The legend sits outside the scroller, so it stays in place when the frames move
// sideways.
MotionGrid::MotionGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("motion-grid"));
  auto* inner = new QWidget;
  auto* column = new QVBoxLayout(inner);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  across_ = new KeyFreeScroll(Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);
  // The content has a fixed width, so resizing affects its height alone: it fills the view, and
  // sideways scrolling starts when the frames do not fit.
  across_->setWidgetResizable(true);
  column->addWidget(across_, 1);
  column->addWidget(legend());
  auto* card = new QvCard(inner);
  card->setObjectName(QStringLiteral("motion-grid-card"));
  card->setPadding(QMargins(1, 1, 1, 1));
  card->setRadius(14);
  card->setColor(QColor::fromRgba(QvColors::popup));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(card);
}

// Finds a row by its position in state_.rows, while setState finds widgets by r.leaf, so a row's
// leaf must equal its position. The pointer goes into state_ and is good only until the next
// setState; painters fetch it anew on each run.
const MotionRow* MotionGrid::row(int leaf) const {
  if (leaf < 0 || leaf >= static_cast<int>(state_.rows.size())) return nullptr;
  return &state_.rows[static_cast<std::size_t>(leaf)];
}

QString MotionGrid::offsetText(MotionOffset offset) {
  // No offset gives an empty text, which the cell painter takes as nothing to draw. An offset of
  // 3, -2 gives "3,-2".
  if (offset.dx == 0 && offset.dy == 0) return {};
  return QStringLiteral("%1,%2").arg(offset.dx).arg(offset.dy);
}

// Zero until the first setState has built the content.
int MotionGrid::shownContentWidth() const { return content_ ? content_->width() : 0; }

void MotionGrid::setState(const AnimateViewState& state) {
  // Stored before anything is built or repainted, since painters and handlers read this copy.
  state_ = state;
  const int leaves = static_cast<int>(state.rows.size());
  // Must come before the lines below: build creates fewer_ and more_ and fills repaint_, and on a
  // rebuild it replaces the old ones. A change of frame, offsets, keys or names alone keeps the
  // widgets, and with them scroll position and focus.
  if (leaves != builtLeaves_ || state.frameCount != builtFrames_) build(leaves, state.frameCount);
  // The frame count is kept within 2 to 12: at either limit the button in that direction gets an
  // empty handler. With 12 frames the plus button has none, while the minus button asks for a
  // change of -1.
  fewer_->setOnTap(state.frameCount > 2
                       ? std::function<void()>([this] { runMotionAction(state_.actions.changeFrameCount, -1); })
                       : std::function<void()>());
  more_->setOnTap(state.frameCount < 12
                      ? std::function<void()>([this] { runMotionAction(state_.actions.changeFrameCount, +1); })
                      : std::function<void()>());
  for (QWidget* piece : repaint_) piece->update();
  // Semantics that follow the state.
  for (const MotionRow& r : state.rows) {
    // Widgets are found by the object names given in layerRow and headerRow, so a name changed
    // there has to be changed here too; a widget not found is skipped without notice.
    auto* name = content_->findChild<MotionTap*>(QStringLiteral("motion-name-%1").arg(r.leaf));
    if (name) {
      name->setSemanticLabel(QStringLiteral("Lớp ") + r.name);
      name->setToggled(r.active);
    }
    for (int f = 0; f < state.frameCount; ++f) {
      auto* cell = content_->findChild<MotionTap*>(QStringLiteral("motion-cell-%1-%2").arg(r.leaf).arg(f));
      if (!cell) continue;
      // Read without a bounds check: each row's keys must hold at least frameCount entries.
      cell->setSemanticLabel(cellLabel(r.name, f, r.keys[static_cast<std::size_t>(f)]));
      // Only one cell is meant to be toggled, the one where the active layer meets the current
      // frame.
      cell->setToggled(r.active && f == state.frame);
    }
  }
  for (int f = 0; f < state.frameCount; ++f) {
    if (auto* head = content_->findChild<MotionTap*>(QStringLiteral("motion-frame-%1").arg(f)))
      head->setToggled(f == state.frame);
  }
}

void MotionGrid::build(int leaves, int frames) {
  builtLeaves_ = leaves;
  builtFrames_ = frames;
  // These pointers lead into the content that is about to be deleted, so they are dropped before
  // the new rows add theirs.
  repaint_.clear();
  // takeWidget hands ownership back from the scroll area, so the old content has to be deleted
  // here. It is done later, through the event loop, because the rebuild may have been started by a
  // tap on a button inside that content.
  if (content_) across_->takeWidget()->deleteLater();
  content_ = new QWidget;
  content_->setFixedWidth(contentWidth(frames));
  contentLayout_ = new QVBoxLayout(content_);
  contentLayout_->setContentsMargins(0, 0, 0, 0);
  contentLayout_->setSpacing(0);
  const auto divider = [this] {
    auto* line = new Painted(QSize(0, 1), [](QPainter& painter, const QRectF& face) {
      painter.fillRect(face, QColor::fromRgba(QvColors::border));
    });
    return line;
  };
  contentLayout_->addWidget(headerRow(frames));
  contentLayout_->addWidget(divider());
  contentLayout_->addWidget(eventRow(frames));
  contentLayout_->addWidget(divider());
  auto* rows = new QWidget;
  auto* rowLayout = new QVBoxLayout(rows);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->setSpacing(0);
  // The highest leaf comes first, so it is at the top: three layers are listed as 2, 1, 0.
  for (int leaf = leaves - 1; leaf >= 0; --leaf) rowLayout->addWidget(layerRow(leaf, frames));
  // Takes the spare height, so a few layers stay together at the top.
  rowLayout->addStretch(1);
  // Nested inside the sideways scroller and holding the layer rows only, so the header and the
  // event strip stay in view while the layers scroll up and down.
  auto* down = new KeyFreeScroll(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  down->setObjectName(QStringLiteral("motion-rows"));
  down->setWidgetResizable(true);
  down->setWidget(rows);
  // QScrollArea::setWidget turns background filling on, so it is turned off afterwards; before the
  // call it would have no effect. The same holds for content_ below.
  rows->setAutoFillBackground(false);
  contentLayout_->addWidget(down, 1);
  across_->setWidget(content_);
  content_->setAutoFillBackground(false);
}

QWidget* MotionGrid::headerRow(int frames) {
  auto* header = new QWidget;
  header->setFixedHeight(kHeaderHeight);
  auto* line = new QHBoxLayout(header);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(0);
  auto* names = new QWidget;
  names->setFixedWidth(kNameWidth);
  auto* nameLine = new QHBoxLayout(names);
  nameLine->setContentsMargins(12, 0, 12, 0);
  nameLine->setSpacing(0);
  auto* title = new Painted(QSize(0, 0), [](QPainter& painter, const QRectF& face) {
    QvText::draw(painter, face, QStringLiteral("KHUNG"), QvType::sectionLabel(), QvTextOptions::oneLine());
  });
  // Painted has no size hint of its own, so the title needs an explicit width. toSize rounds to
  // the nearest pixel and may round down, which the extra 2 px make up for.
  title->setFixedWidth(QvText::measure(QStringLiteral("KHUNG"), QvType::sectionLabel()).toSize().width() + 2);
  nameLine->addWidget(title);
  nameLine->addSpacing(6);
  fewer_ = smallButton(QStringLiteral("−"), QStringLiteral("Bớt khung"), QStringLiteral("motion-frames-less"));
  nameLine->addWidget(fewer_);
  nameLine->addSpacing(4);
  more_ = smallButton(QStringLiteral("+"), QStringLiteral("Thêm khung"), QStringLiteral("motion-frames-more"));
  nameLine->addWidget(more_);
  nameLine->addStretch(1);
  line->addWidget(names);
  for (int f = 0; f < frames; ++f) {
    auto* cell = new MotionTap(
        QSize(kFrameWidth, kHeaderHeight), [this, f](QPainter& painter, const QRectF& face, const QvInteraction&) {
          const bool current = f == state_.frame;
          if (current) painter.fillRect(face, kHeaderTint);
          leftSeparator(painter, face);
          QvText::draw(painter, face, QString::number(f + 1), QvType::mono13().withWeight(600),
                       QColor(current ? QvColors::accent : QvColors::text), QvTextOptions::oneLine(Qt::AlignCenter));
        });
    cell->setObjectName(QStringLiteral("motion-frame-%1").arg(f));
    cell->setMinSize(QSizeF(32, 32));
    cell->setBorderRadius(0);
    cell->setSemanticLabel(QStringLiteral("Khung %1").arg(f + 1));
    cell->setOnTap([this, f] {
      // A tap on a frame number changes the frame but keeps the active layer, looked up at tap
      // time. If no row is active, leaf 0 is picked.
      const int active = [this] {
        for (const MotionRow& r : state_.rows) {
          if (r.active) return r.leaf;
        }
        return 0;
      }();
      runMotionAction(state_.actions.pick, active, f);
    });
    // The tap's face is painted by its content widget, so that is what needs the update; Painted
    // strips are added to repaint_ directly.
    repaint_.push_back(cell->content());
    line->addWidget(cell);
  }
  line->addStretch(1);
  return header;
}

QWidget* MotionGrid::eventRow(int frames) {
  auto* row = new QWidget;
  row->setFixedHeight(kEventHeight);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(0);
  auto* label = new Painted(QSize(kNameWidth, kEventHeight), [](QPainter& painter, const QRectF& face) {
    QvText::draw(painter, face.adjusted(12, 0, -12, 0), QStringLiteral("Sự kiện"),
                 QvType::caption().withColor(QColor(QvColors::textMuted)), QvTextOptions::oneLine());
  });
  line->addWidget(label);
  for (int f = 0; f < frames; ++f) {
    auto* cell = new Painted(QSize(kFrameWidth, kEventHeight), [this, f](QPainter& painter, const QRectF& face) {
      if (f == state_.frame) painter.fillRect(face, kColumnTint);
      leftSeparator(painter, face);
      // Gathered first because the number of dots decides where the first one starts. Dots keep
      // the order of state_.events.
      std::vector<QRgb> colors;
      for (const FrameEventRef& ref : state_.events) {
        if (ref.frame == f) colors.push_back(MotionMarks::eventColor(ref.event.kind));
      }
      const double each = 14;  // 10 px and 2 px either side
      // Centres the group, with the 2 stepping over the first dot's left margin. Two events take
      // 28 px: the dots start 12 px left and 2 px right of the centre, leaving 12 px covered on
      // each side and a gap of 4 between them.
      double x = face.center().x() - each * static_cast<double>(colors.size()) / 2 + 2;
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(Qt::NoPen);
      for (const QRgb color : colors) {
        painter.setBrush(QColor::fromRgba(color));
        painter.drawEllipse(QRectF(x, face.center().y() - 5, 10, 10));
        x += each;
      }
    });
    cell->setObjectName(QStringLiteral("motion-events-%1").arg(f));
    repaint_.push_back(cell);
    line->addWidget(cell);
  }
  line->addStretch(1);
  return row;
}

QWidget* MotionGrid::layerRow(int leaf, int frames) {
  auto* row = new Painted(QSize(0, kRowHeight), [this, leaf](QPainter& painter, const QRectF& face) {
    // this-> is needed because the local variable row, being declared on this very statement,
    // hides the method of the same name.
    const MotionRow* r = this->row(leaf);
    if (r && r->active) painter.fillRect(face, kRowTint);
    // QRectF's bottom is top plus height, so subtracting 1 gives the last pixel row, where the
    // line separates this layer from the next.
    painter.fillRect(QRectF(face.left(), face.bottom() - 1, face.width(), 1), QColor::fromRgba(QvColors::raised));
  });
  row->setObjectName(QStringLiteral("motion-row-%1").arg(leaf));
  repaint_.push_back(row);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(0);
  auto* name = new MotionTap(
      QSize(kNameWidth, kRowHeight), [this, leaf](QPainter& painter, const QRectF& face, const QvInteraction&) {
        const MotionRow* r = this->row(leaf);
        if (!r) return;
        const QRectF inner = face.adjusted(12, 0, -12, 0);
        painter.setPen(Qt::NoPen);
        // A layer without a colour of its own gets the disabled text colour.
        painter.setBrush(QColor::fromRgba(r->dot.value_or(QvColors::textDisabled)));
        painter.drawRoundedRect(QRectF(inner.left(), inner.center().y() - 5, 10, 10), 3, 3);
        const QvTextStyle state = QvType::caption().withSize(11).withColor(QColor(QvColors::textMuted));
        const double stateWidth = r->trackState.isEmpty() ? 0 : QvText::measure(r->trackState, state).width() + 1;
        // The name gets what the swatch and the state text leave over. With an inner width of 120
        // and a state text of 30 that is 120 - 18 - 30 - 4 = 68. The lower limit of 0 prevents a
        // negative width when the state text is long; names that do not fit in two lines end in an
        // ellipsis.
        const QRectF nameBox(inner.left() + 18, inner.top(), std::max(0.0, inner.width() - 18 - stateWidth - 4),
                             inner.height());
        QvTextOptions options;
        options.maxLines = 2;
        options.ellipsis = true;
        options.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        QvText::draw(painter, nameBox, r->name, QvType::caption().withSize(13).withWeight(500),
                     QColor(r->active ? QvColors::textStrong : QvColors::text), options);
        if (stateWidth > 0) {
          QvText::draw(painter, QRectF(inner.right() - stateWidth, inner.top(), stateWidth, inner.height()),
                       r->trackState, state, QvTextOptions::oneLine(Qt::AlignRight));
        }
      });
  name->setObjectName(QStringLiteral("motion-name-%1").arg(leaf));
  name->setMinSize(QSizeF(32, 32));
  name->setBorderRadius(0);
  name->setOnTap([this, leaf] { runMotionAction(state_.actions.selectLayer, leaf); });
  repaint_.push_back(name->content());
  line->addWidget(name);
  for (int f = 0; f < frames; ++f) {
    auto* cell = new MotionTap(
        QSize(kFrameWidth, kRowHeight), [this, leaf, f](QPainter& painter, const QRectF& face, const QvInteraction&) {
          const MotionRow* r = this->row(leaf);
          // A cell can be asked to paint when the current state has no such layer or frame, and
          // then it stays blank. offsets is read at the same index below without its own check, so
          // it must be at least as long as keys.
          if (!r || f >= static_cast<int>(r->keys.size())) return;
          const bool inFrame = f == state_.frame;
          const bool currentCell = inFrame && r->active;
          // The straight fills should have sharp edges; diamond switches antialiasing on for
          // itself and restores it.
          painter.setRenderHint(QPainter::Antialiasing, false);
          if (inFrame) painter.fillRect(face, kColumnTint);
          // Each cell draws its full width of this line, so neighbouring cells join into one
          // track. The colour tells whether the layer's frames are interpolated or held.
          painter.fillRect(QRectF(face.left(), face.top() + 19, face.width(), 2),
                           QColor::fromRgba(r->interpolated ? MotionMarks::kInterpolatedLine : MotionMarks::kHeldLine));
          leftSeparator(painter, face);
          if (currentCell) {
            const QColor accent = QColor::fromRgba(QvColors::accent);
            // The accent goes on top, right and bottom. It starts 1 px in, so the separator on the
            // left remains visible.
            painter.fillRect(QRectF(face.left() + 1, face.top(), face.width() - 1, 2), accent);
            painter.fillRect(QRectF(face.right() - 2, face.top(), 2, face.height()), accent);
            painter.fillRect(QRectF(face.left() + 1, face.bottom() - 2, face.width() - 1, 2), accent);
          }
          // Drawn after the track line, so the key covers it.
          if (r->keys[static_cast<std::size_t>(f)]) diamond(painter, face.center(), 12, 2);
          const MotionOffset offset = r->offsets[static_cast<std::size_t>(f)];
          if (const QString text = offsetText(offset); !text.isEmpty()) {
            const QvTextStyle style = QvType::mono().withSize(10).withColor(QColor(QvColors::textMuted));
            // The box is shortened on the right and at the bottom to keep the small numbers off
            // the cell's edges and the accent frame.
            const QRectF box(face.left(), face.top(), face.width() - 6, face.height() - 3);
            QvText::draw(painter, box, text, style, QvTextOptions::oneLine(Qt::AlignRight | Qt::AlignBottom));
          }
        });
    cell->setObjectName(QStringLiteral("motion-cell-%1-%2").arg(leaf).arg(f));
    cell->setMinSize(QSizeF(32, 32));
    cell->setBorderRadius(0);
    cell->setOnTap([this, leaf, f] { runMotionAction(state_.actions.pick, leaf, f); });
    repaint_.push_back(cell->content());
    line->addWidget(cell);
  }
  line->addStretch(1);
  return row;
}

QWidget* MotionGrid::legend() {
  auto* strip = new Painted(QSize(0, kLegendHeight), [](QPainter& painter, const QRectF& face) {
    painter.fillRect(QRectF(face.left(), face.top(), face.width(), 1), QColor::fromRgba(QvColors::border));
    const QvTextStyle caption = QvType::caption().withColor(QColor(QvColors::textMuted));
    const QString hint = QStringLiteral("Chạm ô để chọn lớp và khung · số nhỏ = độ dịch x,y");
    const QString words[] = {QStringLiteral("khung khoá"), QStringLiteral("nội suy"),
                             QStringLiteral("giữ nguyên (liên kết)")};
    // The width of the whole legend at full size, needed before drawing to decide on scaling. The
    // sum below lists the diamond, the lines and the gaps in drawing order and has to follow any
    // change to the steps of x further down.
    double natural = 0;
    for (const QString& word : words) natural += QvText::measure(word, caption).width();
    natural += 9 + 6 + 16 + 18 + 6 + 16 + 18 + 6;
    const double room = face.width() - 24;
    const bool wide = face.width() >= 340;
    painter.save();
    // From here on x counts from the left margin and y from the middle of the strip, so scaling
    // shrinks the legend towards that point and keeps it vertically centred.
    painter.translate(12, face.center().y());
    // Narrow: the legend alone, scaled down to fit and aligned to the left.
    if (!wide && natural > room && room > 0) painter.scale(room / natural, room / natural);
    double x = 0;
    diamond(painter, QPointF(x + 4.5, 0), 9, 1.5);
    x += 9 + 6;
    // Draws a word at x and moves x past it, so the calls must follow the order on screen.
    const auto word = [&](const QString& text) {
      const double w = QvText::measure(text, caption).width() + 1;
      QvText::draw(painter, QRectF(x, -10, w, 20), text, caption, QvTextOptions::oneLine());
      x += w;
    };
    word(words[0]);
    x += 16;
    painter.fillRect(QRectF(x, -1, 18, 2), QColor::fromRgba(MotionMarks::kInterpolatedLine));
    x += 18 + 6;
    word(words[1]);
    x += 16;
    painter.fillRect(QRectF(x, -1, 18, 2), QColor::fromRgba(MotionMarks::kHeldLine));
    x += 18 + 6;
    word(words[2]);
    // The hint takes the space left of the legend's end, aligned to the right, and is dropped if
    // none remains. At a width of 400, room is 376; if the legend ends at 250, the hint gets a box
    // from 266 that is 110 wide.
    if (wide && x + 16 < room) {
      QvText::draw(painter, QRectF(x + 16, -10, room - x - 16, 20), hint, caption,
                   QvTextOptions::oneLine(Qt::AlignRight));
    }
    painter.restore();
  });
  strip->setObjectName(QStringLiteral("motion-legend"));
  return strip;
}

}  // namespace quorvel
