#include "app/src/editor/common/modal_sheet.h"

#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "app/src/editor/common/editor_scope.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_motion.h"

namespace quorvel {

namespace {

// The sheet a new one is opened from, so that it stacks inside it; else the window.
QWidget* holderFor(QWidget* context) {
  for (QWidget* widget = context; widget; widget = widget->parentWidget()) {
    if (auto* sheet = qobject_cast<ModalSheet*>(widget)) return sheet;
    if (widget->isWindow()) return widget;
  }
  return context->window();
}

}  // namespace

ModalSheet::ModalSheet(QWidget* context, QWidget* body, Slide slide, Place place)
    : QWidget(holderFor(context)),
      outer_(&EditorScope::of(context)),
      body_(body),
      from_(slide),
      place_(std::move(place)) {
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  previousFocus_ = QApplication::focusWidget();

  EditorScopeMembers members = outer_->members();
  members.go = ScopeAction<const QString&>(this, &ModalSheet::innerGo);
  scope_ = new EditorScope(members, body_, this);

  connect(outer_, &EditorScope::membersChanged, this, [this] { followOuter(); });
  connect(outer_, &QObject::destroyed, this, [this] { close(); });
  parentWidget()->installEventFilter(this);
  body_->installEventFilter(this);

  slide_ = new QVariantAnimation(this);
  slide_->setDuration(kSlideMs);
  slide_->setEasingCurve(QEasingCurve::OutCubic);
  slide_->setStartValue(0.0);
  slide_->setEndValue(1.0);
  connect(slide_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { slideTo(value.toDouble()); });
  cover();
  show();
  raise();
  setFocus(Qt::OtherFocusReason);
  if (QvMotion::reduceMotion()) {
    scope_->setGeometry(target_);
  } else {
    // Start from outside: the animation reports no value until its first tick, and until then the sheet
    // would stand at its resting place, where a press would land on the wrong control once it moves.
    slideTo(0.0);
    slide_->start();
  }
}

void ModalSheet::slideTo(double progress) {
  const QPoint offset = from_ == Slide::fromRight ? QPoint(static_cast<int>((1 - progress) * target_.width()), 0)
                                                  : QPoint(0, static_cast<int>((1 - progress) * target_.height()));
  scope_->setGeometry(target_.translated(offset));
}

ModalSheet::~ModalSheet() {
  // Whatever ends the sheet ends the wait for it.
  closed_.resolve();
}

void ModalSheet::close() {
  if (closing_) return;
  closing_ = true;
  slide_->stop();
  hide();
  if (previousFocus_ && previousFocus_->isVisible()) previousFocus_->setFocus(Qt::OtherFocusReason);
  deleteLater();
  closed_.resolve();
}

void ModalSheet::innerGo(const QString& path) {
  // Close first: the editor's go saves and then replaces the page this sheet covers.
  QPointer<EditorScope> outer = outer_;
  close();
  if (outer) outer->go(path);
}

void ModalSheet::followOuter() {
  if (!outer_) return;
  EditorScopeMembers members = outer_->members();
  members.go = ScopeAction<const QString&>(this, &ModalSheet::innerGo);
  scope_->replace(members);
}

void ModalSheet::cover() {
  setGeometry(parentWidget()->rect());
  target_ = place_(QvAdaptiveInfo::of(parentWidget()), *body_);
  if (slide_->state() != QAbstractAnimation::Running) scope_->setGeometry(target_);
  // Pages added to the window later would otherwise stack above the sheet.
  raise();
}

bool ModalSheet::eventFilter(QObject* watched, QEvent* event) {
  const bool window = watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded);
  const bool body = watched == body_ && event->type() == QEvent::LayoutRequest;
  if ((window || body) && !closing_) cover();
  return QWidget::eventFilter(watched, event);
}

void ModalSheet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, kDimAlpha));
}

void ModalSheet::mousePressEvent(QMouseEvent* event) {
  // The dimmed part is modal: it takes the press and closes nothing.
  event->accept();
}

void ModalSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    close();
    return;
  }
  // Keys stay inside the sheet: the editor below takes none while it is covered.
  event->accept();
}

}  // namespace quorvel
