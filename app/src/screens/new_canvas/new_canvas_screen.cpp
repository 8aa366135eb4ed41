#include "app/src/screens/new_canvas/new_canvas_screen.h"

#include <cmath>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/palettes/palette_catalog.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/new_canvas/new_canvas_dialog.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_text_field.h"

namespace quorvel {

NewCanvasScreen::NewCanvasScreen(ProviderContainer& container, const QMap<QString, QString>& query, QWidget* parent,
                                 TargetPlatform platform)
    : QWidget(parent),
      container_(container),
      router_(container.read(routerProvider)),
      platform_(platform),
      form_(NewCanvasForm::fromQuery(query)),
      focusWidth_(query.contains(QStringLiteral("custom"))) {
  if (const auto id = query.find(QStringLiteral("palette")); id != query.end()) {
    runGuarded(this, &NewCanvasScreen::showFailure, [&] {
      const std::shared_ptr<const PaletteCatalog> catalogue = container_.read(paletteCatalogProvider);
      if (const std::optional<CatalogPalette> entry = catalogue->byId(*id)) {
        catalogue_ = entry->palette;
        form_ = form_.withCustom(catalogue_);
      }
    });
  }

  backdrop_ = new QvTapArea(this);
  backdrop_->setObjectName(QStringLiteral("nc-backdrop"));
  backdrop_->setSemanticLabel(QStringLiteral("Đóng hộp thoại"));
  backdrop_->setMinSize({0, 0});
  backdrop_->setOnTap(guarded(this, &NewCanvasScreen::showFailure, [this] { close(); }));
  // After setOnTap, which makes a tap area a Tab stop: the backdrop is for the pointer, and its ring
  // would run round the whole page; ✕, "Huỷ" and Escape close from the keyboard.
  backdrop_->setFocusPolicy(Qt::NoFocus);

  CanvasFormColumn::Actions actions;
  const auto act = [this](auto fn) { return guarded(this, &NewCanvasScreen::showFailure, std::move(fn)); };
  actions.onName = act([this](const QString& name) { set(form_.withName(name)); });
  actions.onSubmit = act([this] { create(); });
  actions.onKind = act([this](ProjectKind kind) { set(form_.withKind(kind)); });
  actions.onPreset = act([this](int side) { set(form_.withPreset(side)); });
  // The field being typed in keeps its own text; only the other side is rewritten.
  actions.onWidth = act([this](int width) { set(form_.withWidth(width), false, true); });
  actions.onHeight = act([this](int height) { set(form_.withHeight(height), true, false); });
  actions.onToggleLock = act([this] { set(form_.withLockRatio(!form_.lockRatio())); });
  actions.onChoice = act([this](PaletteChoice choice) { set(form_.withChoice(choice)); });
  actions.onCustom = act([this] {
    if (catalogue_) set(form_.withCustom(catalogue_));
  });
  dialog_ = new NewCanvasDialog(form_, catalogue_, std::move(actions), act([this] { close(); }),
                                act([this] { create(); }), false, this);
  syncFooter();
}

NewCanvasScreen::~NewCanvasScreen() = default;

QString NewCanvasScreen::locationText(TargetPlatform platform) {
  switch (platform) {
    case TargetPlatform::iOS:
      return QStringLiteral("Lưu trên iPad › Dự án");
    case TargetPlatform::android:
      return QStringLiteral("Lưu trên máy › Dự án");
    default:
      return QStringLiteral("Lưu trong Tài liệu › Quorvel");
  }
}

void NewCanvasScreen::set(const NewCanvasForm& form, bool syncWidth, bool syncHeight) {
  form_ = form;
  dialog_->setForm(form_, syncWidth, syncHeight);
  syncFooter();
}

void NewCanvasScreen::syncFooter() {
  if (!dialog_) return;  // a failure while the page is being built shows once the dialog exists
  dialog_->setFooter({locationText(platform_), error_, form_.isValid() && !busy_});
}

void NewCanvasScreen::create() {
  if (!form_.isValid() || busy_) return;
  busy_ = true;
  error_.reset();
  syncFooter();
  const NewProjectSpec spec = form_.toSpec();
  // Runs only while the page is still shown; a failure of the creation lands in creationFailed.
  createAndOpen(this, container_, [&spec] { return ProjectDraft{spec}; })
      .whenDone(guarded(this, &NewCanvasScreen::creationFailed, [this](const Future<ProjectSummary>& done) {
        done.result();  // rethrows the creation's failure into the boundary
        busy_ = false;
        syncFooter();
      }));
}

void NewCanvasScreen::creationFailed(const QString& text) {
  busy_ = false;
  showFailure(kCreateFailurePrefix + text);
}

void NewCanvasScreen::showFailure(const QString& text) {
  error_ = text;
  syncFooter();
}

void NewCanvasScreen::close() { go(Locations::gallery()); }

void NewCanvasScreen::go(const QString& location) {
  runGuarded(this, &NewCanvasScreen::showFailure, [&] { router_->go(location); });
}

void NewCanvasScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's metrics source (and so its hinge) is known once the page is in its window.
  connect(QvMediaQuery::watch(this), &QvMediaQuery::changed, this, &NewCanvasScreen::placeDialog, Qt::UniqueConnection);
  placeDialog();
  // The dialog holds the keyboard so Escape reaches the page; "custom" asks for the width field instead,
  // once the first frame is up.
  QTimer::singleShot(0, dialog_, [this, width = focusWidth_] {
    if (width) {
      dialog_->formColumn()->widthField()->editor()->setFocus(Qt::OtherFocusReason);
    } else if (!dialog_->focusWidget()) {
      dialog_->setFocus(Qt::OtherFocusReason);
    }
  });
  focusWidth_ = false;
}

void NewCanvasScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    runGuarded(this, &NewCanvasScreen::showFailure, [this] { close(); });
    return;
  }
  QWidget::keyPressEvent(event);
}

void NewCanvasScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeDialog();
}

void NewCanvasScreen::placeDialog() {
  backdrop_->setGeometry(rect());
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  const std::optional<QRectF> hinge =
      info.hasVerticalHinge() ? info.hingeIn(QPointF(mapTo(window(), QPoint(0, 0))), QSizeF(size())) : std::nullopt;
  dialog_->setHinge(hinge);
  if (hinge) {
    // A full-page surface split at the hinge, whatever the width class.
    dialog_->setCompact(false);
    dialog_->setGeometry(rect());
    dialog_->raise();
    return;
  }
  const QvLayout layout = QvAdaptiveInfo::widthClassFor(width());
  const bool compact = layout == QvLayout::compact;
  dialog_->setCompact(compact);
  if (compact) {
    dialog_->setGeometry(rect());
  } else {
    const int w = std::clamp(width() - 32, 0, kMaxDialogWidth);
    const int h = std::clamp(dialog_->naturalHeight(w), 0, std::max(0, height() - 32));
    const int x = (width() - w) / 2;
    const int y = layout == QvLayout::large ? std::min(kLargeTopGap, std::max(0, height() - h)) : (height() - h) / 2;
    dialog_->setGeometry(x, y, w, h);
  }
  dialog_->raise();
}

void NewCanvasScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, kBackdropAlpha));
  if (dialog_->geometry() == rect()) return;
  // The dialog's soft shadow, 6 below it, drawn as rings fading out over the blur. Painted here rather
  // than by a graphics effect: the page already fades through one, and Qt does not nest them.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const QRectF box = QRectF(dialog_->geometry()).translated(0, kShadowOffset);
  for (int ring = kShadowBlur / 2; ring > 0; --ring) {
    const double alpha = kShadowAlpha * (1.0 - double(ring) / (kShadowBlur / 2 + 1)) / (kShadowBlur / 2);
    painter.setBrush(QColor(0, 0, 0, int(std::lround(alpha * 255 * 2))));
    painter.drawRoundedRect(box.adjusted(-ring, -ring, ring, ring), 14 + ring, 14 + ring);
  }
}

}  // namespace quorvel
