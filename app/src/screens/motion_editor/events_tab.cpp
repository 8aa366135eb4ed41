/*
 * Lists the events pinned to animation frames, with one pill per event kind for adding to the
 * current frame and a delete area on each row. The constructor builds the fixed parts; setState
 * refreshes the captions every time but rebuilds the rows only when the list differs from the copy
 * kept in shown_. Adding and removing are passed to the actions of the latest state, and the list
 * on screen follows once setState delivers the changed events. Row backgrounds are painted by an
 * event filter instead of a widget subclass.
 */
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/motion_editor/motion_marks.h"
#include "app/src/screens/motion_editor/motion_tabs.h"
#include "app/src/screens/motion_editor/motion_tap.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

QString viewOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// One event of the list: its colour, its frame, its label and a delete area.
QWidget* eventRow(const FrameEventRef& ref, std::function<void()> remove) {
  auto* row = new QWidget;
  // The name joins frame and index, since several events may share a frame: the second event of
  // the first frame gives event-row-0-1.
  row->setObjectName(QStringLiteral("event-row-%1-%2").arg(ref.frame).arg(ref.index));
  row->setFixedHeight(44);
  row->setAttribute(Qt::WA_StyledBackground, false);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(12, 0, 0, 0);
  line->setSpacing(0);
  // An event without a label of its own shows the name of its kind, and the same text ends the
  // delete area's semantic label, so both agree.
  const QString label = ref.event.label.empty() ? viewOf(eventKindLabel(ref.event.kind)) : QString::fromStdString(ref.event.label);
  const QRgb color = MotionMarks::eventColor(ref.event.kind);
  auto* dot = new MotionTap(QSize(10, 10), [color](QPainter& painter, const QRectF& face, const QvInteraction&) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(color));
    painter.drawEllipse(face);
  });
  dot->setMinSize(QSizeF(10, 10));
  // The dot is a tap widget used only for its painting; without focus, Tab skips it and goes to
  // the delete area.
  dot->setFocusPolicy(Qt::NoFocus);
  line->addWidget(dot);
  line->addSpacing(10);
  // Frames count from 0 in the state and from 1 on screen, so frame 0 reads "khung 1".
  auto* frame = new QvStyledText(QStringLiteral("khung %1").arg(ref.frame + 1), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  frame->setFixedWidth(64);
  line->addWidget(frame);
  auto* name = new QvStyledText(label, QvType::caption().withSize(13).withColor(QColor(QvColors::textStrong)));
  name->setMaxLines(1);
  line->addWidget(name, 1);
  auto* erase = new MotionTap(QSize(44, 44), [](QPainter& painter, const QRectF& face, const QvInteraction&) {
    QvText::draw(painter, face, QStringLiteral("×"), QvType::body().withSize(16), QColor(QvColors::errorText),
                 QvTextOptions::oneLine(Qt::AlignCenter));
  });
  erase->setObjectName(QStringLiteral("event-remove"));
  erase->setSemanticLabel(QStringLiteral("Xoá sự kiện ") + label);
  erase->setOnTap(std::move(remove));
  line->addWidget(erase);
  return row;
}

// The row's box: fill, border and corners.
class EventRowFrame final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = static_cast<QWidget*>(watched);
      QPainter painter(widget);
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setBrush(QColor::fromRgba(QvColors::popup));
      painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
      // A 1 px pen is centred on its path; moving the path in by half a pixel keeps the whole
      // border inside the widget and on pixel boundaries.
      painter.drawRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    // Returning false lets the row go on handling the event, paint included; true would swallow
    // it.
    return false;
  }
};

}  // namespace

EventsTab::EventsTab(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  column->addWidget(MotionText::body(
      QStringLiteral("Gắn sự kiện vào khung để engine biết lúc nào phát âm thanh, bật hitbox hay tạo hiệu ứng.")));
  auto* adders = new QWidget;
  auto* wrap = new QvWrapLayout(6, 6, adders);
  wrap->setContentsMargins(0, 0, 0, 0);
  addCaption_ = MotionText::hint(QString());
  wrap->addWidget(addCaption_);
  for (const EventKind kind : kEventKinds) {
    auto* toggle = new PillToggle(viewOf(eventKindLabel(kind)), MotionMarks::eventColor(kind));
    toggle->setObjectName(QStringLiteral("event-add-") + viewOf(eventKindName(kind)));
    // The kind is captured by value because the loop variable is gone by the time of a tap, while
    // actions_ is read through this to get the latest one.
    toggle->setOnTap([this, kind] { runMotionAction(actions_.addEvent, kind); });
    wrap->addWidget(toggle);
  }
  column->addWidget(adders);
  list_ = new QVBoxLayout;
  list_->setSpacing(4);
  column->addLayout(list_);
  column->addSpacing(-4);
  count_ = MotionText::hint(QString());
  count_->setObjectName(QStringLiteral("event-count"));
  column->addWidget(count_);
}

// The actions and both captions are updated before the early return: the current frame can change
// while the events stay the same.
void EventsTab::setState(const AnimateViewState& state) {
  actions_ = state.actions;
  addCaption_->setText(QStringLiteral("Thêm vào khung %1:").arg(state.frame + 1));
  count_->setText(QStringLiteral("%1 sự kiện · hiện trên hàng \"Sự kiện\" của lưới").arg(state.events.size()));
  // Sizes are compared first because the three-iterator std::equal reads as many elements from the
  // second range as the first one has. Frame and index count as differences even when a row would
  // look the same, since its delete handler has captured them.
  const bool same = shown_.size() == state.events.size() &&
                    std::equal(shown_.begin(), shown_.end(), state.events.begin(), [](const auto& a, const auto& b) {
                      return a.frame == b.frame && a.index == b.index && a.event.kind == b.event.kind && a.event.label == b.event.label;
                    });
  if (same) return;
  // The list changed: its rows are made again (focus inside it is not kept, its rows being others).
  for (QWidget* row : rows_) row->deleteLater();
  rows_.clear();
  for (const FrameEventRef& ref : state.events) {
    QWidget* row = eventRow(ref, [this, frame = ref.frame, index = ref.index] {
      runMotionAction(actions_.removeEvent, frame, index);
    });
    // The row is the filter's parent, so the filter is destroyed with it.
    row->installEventFilter(new EventRowFrame(row));
    list_->addWidget(row);
    rows_.push_back(row);
  }
  // Remembered only after the rows match it; the next call compares against this copy.
  shown_ = state.events;
}

}  // namespace quorvel
