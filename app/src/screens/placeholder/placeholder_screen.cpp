/*
 * Builds a scrollable page from one ScreenSpec and turns its links into navigation buttons. The
 * constructor stores the spec, then stacks the top bar over a scroll area whose content
 * buildBody() makes once; nothing is rebuilt later, and a resize changes just the body margin.
 * While buildBody() adds a text it also records it in bodyTexts_, so that list follows the order
 * on screen. Presses on the back button and on the link buttons meet in go(), which asks the
 * router under a guard.
 */
#include "app/src/screens/placeholder/placeholder_screen.h"

#include <exception>

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/routing/screens.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kTopBarHeight = 56;
constexpr int kTopBarSide = 16;
constexpr int kColumnMaxWidth = 640;
constexpr int kColumnGap = 12;
constexpr int kLinkGap = 8;
constexpr int kCompactMargin = 20;
constexpr int kMargin = 40;
constexpr int kPillHeight = 26;
constexpr int kPillSide = 10;

// The bar along the top: popup fill over a one-pixel divider line.
class TopBar : public QWidget {
 public:
  explicit TopBar(QWidget* parent) : QWidget(parent) { setFixedHeight(kTopBarHeight); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(QvColors::popup));
    // Painted after the fill, as it covers the fill's last row: at height 56 the line is y = 55.
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(QvColors::divider));
  }
};

// The "under construction" pill: fully rounded, tinted fill and line in one warm colour.
class BuildingPill : public QWidget {
 public:
  static inline const QString kText = u"Đang xây dựng"_s;

  explicit BuildingPill(QWidget* parent)
      : QWidget(parent), style_(QvType::caption().withWeight(600).withColor(QColor::fromRgba(QvColors::warning))) {
    // The text width rounded up plus 10 on each side: 70.2 gives 71 + 20 = 91. It is measured
    // once, which suffices because the text is a constant.
    const int width = static_cast<int>(std::ceil(QvText::measure(kText, style_).width())) + 2 * kPillSide;
    setFixedSize(width, kPillHeight);
    setAccessibleName(kText);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the one-pixel pen inside the widget; on the bare rect,
    // half of the stroke would be clipped. A height of 26 leaves a box of 25 and a radius of 12.5,
    // so the ends are half circles.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QvColors::withAlpha(QvColors::warning, QvColors::badgeLineAlpha), 1));
    painter.setBrush(QvColors::withAlpha(QvColors::warning, QvColors::badgeFillAlpha));
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    QvText::draw(painter, rect(), kText, style_, QvTextOptions::oneLine(Qt::AlignCenter).uncut());
  }

 private:
  QvTextStyle style_;
};

}  // namespace

PlaceholderScreen::PlaceholderScreen(ProviderContainer& container, ScreenSpec spec, QWidget* parent)
    : QWidget(parent), container_(container), spec_(std::move(spec)) {
  setAutoFillBackground(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(buildTopBar());

  scroll_ = new QvScrollArea(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded, this);
  scroll_->setWidget(buildBody());
  // QScrollArea::setWidget() turns this property on, so switching it off has to come after that
  // call. The screen's own background then shows behind the body.
  scroll_->widget()->setAutoFillBackground(false);
  column->addWidget(scroll_, 1);
}

PlaceholderScreen::~PlaceholderScreen() = default;

QString PlaceholderScreen::idLine() const { return spec_.id + u".html"_s; }

QStringList PlaceholderScreen::bodyTexts() const { return bodyTexts_; }

int PlaceholderScreen::bodyMargin() const {
  return QvAdaptiveInfo::of(this).widthClass() == QvLayout::compact ? kCompactMargin : kMargin;
}

QWidget* PlaceholderScreen::buildTopBar() {
  auto* bar = new TopBar(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(kTopBarSide, 0, kTopBarSide, 0);
  row->setSpacing(12);
  auto* back = new QvButton(u"Dự án"_s, QvButtonVariant::ghost, QvButtonSize::regular, bar);
  back->setObjectName(ScreenIds::kNavBack);
  back->setIcon(QvIcons::chevronLeft());
  back->setOnPressed([this] { go(Locations::gallery()); });
  row->addWidget(back);
  row->addWidget(new QvElidedLine(idLine(), QvType::mono15(), bar), 1);
  return bar;
}

// Meant to run once per screen: it appends to bodyTexts_ without clearing it and points bodyFrame_
// at the new layout. A text added to the column has to be recorded as well, through addText or by
// hand as for the pill and the section label.
QWidget* PlaceholderScreen::buildBody() {
  auto* content = new QWidget;
  bodyFrame_ = new QVBoxLayout(content);
  const int margin = bodyMargin();
  bodyFrame_->setContentsMargins(margin, margin, margin, margin);

  auto* column = new QWidget(content);
  column->setMaximumWidth(kColumnMaxWidth);
  auto* items = new QVBoxLayout(column);
  items->setContentsMargins(0, 0, 0, 0);
  items->setSpacing(kColumnGap);
  const auto addText = [&](const QString& text, const QvTextStyle& style) {
    auto* label = new QvStyledText(text, style, column);
    items->addWidget(label);
    bodyTexts_.append(text);
    return label;
  };

  items->addWidget(new BuildingPill(column), 0, Qt::AlignLeft);
  bodyTexts_.append(BuildingPill::kText);
  addText(spec_.title, QvType::title())->setHeading(true);
  if (!spec_.description.isEmpty()) addText(spec_.description, QvType::body());
  // A group "Home" with a 390 by 844 design reads "Home · thiết kế 390 × 844".
  addText(spec_.group + u" · thiết kế "_s + QString::number(spec_.width) + u" × "_s + QString::number(spec_.height),
          QvType::caption());

  QStringList unknown;
  QList<const ScreenSpec*> known;
  // Splits the links by whether the screen table has the id, keeping the spec's order in both
  // lists. Known ones become buttons, the rest share one caption line, and an empty list adds
  // nothing to the column.
  for (const QString& id : spec_.links) {
    if (const ScreenSpec* linked = Screens::byId().value(id)) {
      known.append(linked);
    } else {
      unknown.append(id);
    }
  }
  if (!known.isEmpty()) {
    items->addSpacing(kColumnGap);
    items->addWidget(new QvSectionLabel(u"Dẫn tới"_s, column));
    bodyTexts_.append(u"Dẫn tới"_s);
    auto* links = new QWidget(column);
    auto* wrap = new QvWrapLayout(kLinkGap, kLinkGap, links);
    for (const ScreenSpec* linked : known) {
      auto* button = new QvButton(linked->title, QvButtonVariant::secondary, QvButtonSize::regular, links);
      button->setObjectName(ScreenIds::navKey(linked->id));
      // The path is copied into the handler, so a later press does not depend on the local list of
      // specs.
      button->setOnPressed([this, path = linked->path] { go(path); });
      wrap->addWidget(button);
    }
    items->addWidget(links);
  }
  if (!unknown.isEmpty()) addText(u"Chưa có trong thiết kế: "_s + unknown.join(u", "_s), QvType::caption());

  // Centred while shorter than the view, scrolling when taller.
  auto* row = new QHBoxLayout;
  // The stretches of 1, 100 and 1 give the column nearly the whole width until its maximum of 640
  // stops it. With 920 to share, its part would be about 902, so it is held at 640 and each side
  // gets 140.
  row->addStretch(1);
  row->addWidget(column, 100);
  row->addStretch(1);
  bodyFrame_->addStretch(1);
  bodyFrame_->addLayout(row);
  bodyFrame_->addStretch(1);
  return content;
}

// bodyFrame_ is used unchecked, so the body must exist before the first resize event; the
// constructor sees to that. The margin is worked out again here because the width class may have
// changed since buildBody() ran.
void PlaceholderScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int margin = bodyMargin();
  bodyFrame_->setContentsMargins(margin, margin, margin, margin);
}

// The router is read from the container at each press, so the container has to outlive the screen.
void PlaceholderScreen::go(const QString& path) {
  // The stand-in screen has no notice of its own: a failed navigation is logged and the page stays.
  const auto logged = [path](PlaceholderScreen&, const QString& error) {
    qWarning("Navigation to %s failed: %s", qPrintable(path), qPrintable(error));
  };
  runGuarded(this, logged, [&] { container_.read(routerProvider)->go(path); });
}

}  // namespace quorvel
