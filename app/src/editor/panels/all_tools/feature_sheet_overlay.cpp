#include "app/src/editor/panels/all_tools/feature_sheet_overlay.h"

#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/panels/all_tools/feature_sheet.h"
#include "app/src/editor/panels/all_tools/sheet_placement.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_motion.h"

namespace quorvel {

FeatureSheetOverlay::FeatureSheetOverlay(QWidget* context, const FeatureSheetPlacement& placement,
                                         LayerSheetOpener openLayerPanel)
    : QWidget(context->window()), placement_(placement), outer_(&EditorScope::of(context)), context_(context) {
  setObjectName(QStringLiteral("feature-overlay"));
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  previousFocus_ = QApplication::focusWidget();

  EditorScopeMembers members = outer_->members();
  members.go = ScopeAction<const QString&>(this, &FeatureSheetOverlay::innerGo);
  FeatureSheet::Options options;
  options.initial = FeatureTab::draw;
  options.variant = placement_.variant;
  options.close = [this] { close(); };
  options.openLayerPanel = std::move(openLayerPanel);
  sheet_ = new FeatureSheet(std::move(options));
  scope_ = new EditorScope(members, sheet_, this);

  connect(outer_, &EditorScope::membersChanged, this, [this] { followOuter(); });
  connect(outer_, &QObject::destroyed, this, [this] { close(); });
  parentWidget()->installEventFilter(this);

  slide_ = new QVariantAnimation(this);
  slide_->setDuration(kSlideMs);
  slide_->setEasingCurve(QEasingCurve::OutCubic);
  slide_->setStartValue(0.0);
  slide_->setEndValue(1.0);
  connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    const double t = value.toDouble();
    const bool drawer = placement_.variant == FeatureVariant::drawer;
    const QPoint offset = drawer ? QPoint(static_cast<int>((1 - t) * target_.width()), 0)
                                 : QPoint(0, static_cast<int>((1 - t) * target_.height()));
    scope_->setGeometry(target_.translated(offset));
  });
  cover();
  show();
  raise();
  setFocus(Qt::OtherFocusReason);
  if (QvMotion::reduceMotion()) {
    scope_->setGeometry(target_);
  } else {
    slide_->start();
  }
}

FeatureSheetOverlay::~FeatureSheetOverlay() {
  // Whatever ends the overlay ends the wait for it.
  closed_.resolve();
}

void FeatureSheetOverlay::close() {
  if (closing_) return;
  closing_ = true;
  slide_->stop();
  hide();
  if (previousFocus_ && previousFocus_->isVisible()) previousFocus_->setFocus(Qt::OtherFocusReason);
  deleteLater();
  closed_.resolve();
}

void FeatureSheetOverlay::innerGo(const QString& path) {
  // Close first: the editor's go saves and then replaces the page this overlay covers.
  QPointer<EditorScope> outer = outer_;
  close();
  if (outer) outer->go(path);
}

void FeatureSheetOverlay::followOuter() {
  if (!outer_) return;
  EditorScopeMembers members = outer_->members();
  members.go = ScopeAction<const QString&>(this, &FeatureSheetOverlay::innerGo);
  scope_->replace(members);
}

void FeatureSheetOverlay::cover() {
  setGeometry(parentWidget()->rect());
  target_ = SheetPlacements::place(placement_, QvAdaptiveInfo::of(parentWidget())).toAlignedRect();
  if (slide_->state() != QAbstractAnimation::Running) scope_->setGeometry(target_);
  // Pages added to the window later would otherwise stack above the overlay.
  raise();
}

bool FeatureSheetOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) cover();
  return QWidget::eventFilter(watched, event);
}

void FeatureSheetOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, kDimAlpha));
}

void FeatureSheetOverlay::mousePressEvent(QMouseEvent* event) {
  // The dimmed part is modal: it takes the press and closes nothing.
  event->accept();
}

void FeatureSheetOverlay::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    close();
    return;
  }
  // Keys stay inside the sheet: the editor below takes none while it is covered.
  event->accept();
}

Future<void> showFeatureSheet(QWidget* context, const FeatureSheetPlacement& placement,
                              LayerSheetOpener openLayerPanel) {
  auto* overlay = new FeatureSheetOverlay(context, placement, std::move(openLayerPanel));
  return overlay->closed();
}

}  // namespace quorvel
