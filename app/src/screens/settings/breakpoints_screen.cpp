/*
 * Lays out a scrolling page of class cards and note cards and marks the card that matches this
 * window's width class. The constructor creates the cards but gives them no place; relayout() does
 * that, and also sets the margins, the card widths and the mark. It runs at the end of
 * construction, on resize, on show and when the watched media query reports a change. Since it
 * works everything out again from the current width, calling it more often than needed is
 * harmless. Leaving the page goes through back(), from the button or from Escape, with failures
 * shown as a toast.
 */
#include "app/src/screens/settings/breakpoints_screen.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/settings/breakpoint_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_media_query.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

// A rounded box with a one-pixel line; class cards tint the line with the accent when current.
class BreakpointBox : public QWidget {
 public:
  using QWidget::QWidget;
  void setLine(QColor line) {
    line_ = line;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(line_, 1));
    painter.setBrush(QColor(QvColors::raised));
    // A one-pixel pen is centred on the outline, so the rectangle is drawn in by half a pixel: the
    // line then covers whole pixels and is not cut at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  }

 private:
  QColor line_ = QColor(QvColors::border);
};

namespace {

// The canvas square of the device drawings.
const QColor kCanvasFill(0x2F, 0x42, 0x58);
// Width of the unit space the drawings are given in. It must agree with kAspect, as 334 / 1.336 =
// 250 gives the height; otherwise the shapes would no longer fit the box.
constexpr double kUnits = 334;

// The rectangles of one drawing, in the units of kUnits and not in pixels. A class without a work
// area or panel leaves them empty.
struct DeviceShapes {
  QRectF body, work, panel, canvas;
};

// In the three wider drawings the panel begins where the work area ends, for example at 71 + 149 =
// 220 for expanded. Move one of the two and the other has to follow.
DeviceShapes shapesOf(QvLayout layout) {
  switch (layout) {
    case QvLayout::compact: return {{106, 8, 122, 232}, {}, {}, {113, 43, 108, 108}};
    case QvLayout::medium: return {{78, 14, 178, 222}, {101, 30, 124, 160}, {225, 30, 30, 205}, {107, 41, 112, 112}};
    case QvLayout::expanded: return {{50, 44, 234, 162}, {71, 58, 149, 147}, {220, 58, 64, 147}, {91, 67, 104, 104}};
    case QvLayout::large: return {{41, 40, 252, 170}, {58, 62, 170, 147}, {228, 62, 64, 147}, {88, 71, 110, 110}};
  }
  // For a value outside the enumerators the shapes are empty.
  return {};
}

QvStyledText* text(const QString& value, const QvTextStyle& style) { return new QvStyledText(value, style); }

QWidget* noteCard(const QString& title, const QString& body) {
  auto* card = new BreakpointBox;
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(16, 14, 16, 16);
  column->setSpacing(6);
  column->addWidget(text(title, QvType::bodySmall().withWeight(600).withColor(QColor(QvColors::textStrong))));
  column->addWidget(text(body, QvType::caption().withSize(13).withHeight(1.5)));
  // Note cards fill their grid cell, so a short one is stretched to the height of its row; the
  // spare room goes below the text.
  column->addStretch(1);
  return card;
}

}  // namespace

// One width class: its name (and "cửa sổ này" when current) with the range, the devices, the drawing and
// the six rules.
class BreakpointClassCard : public BreakpointBox {
 public:
  // Builds the card once from the static tables. The marker is created for each class and then
  // shown or hidden by setCurrent(), so a change of the window's class rebuilds nothing.
  explicit BreakpointClassCard(const BreakpointInfo& info) : info_(info) {
    setObjectName(QStringLiteral("bp-") + qvLayoutName(info.layout));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->setSpacing(0);
    auto* head = new QHBoxLayout;
    head->setSpacing(0);
    head->addWidget(text(info.name, QvType::body().withSize(15).withWeight(600).withColor(QColor(QvColors::textStrong))));
    marker_ = text(QStringLiteral("cửa sổ này"), QvType::caption().withSize(11).withColor(QColor(QvColors::accent)));
    marker_->setObjectName(QStringLiteral("bp-current"));
    head->addSpacing(8);
    head->addWidget(marker_);
    head->addStretch(1);
    head->addWidget(text(info.range(), QvType::mono12().withColor(QColor(QvColors::accent))));
    column->addLayout(head);
    column->addSpacing(10);
    column->addWidget(text(info.devices, QvType::caption().withSize(11)));
    column->addSpacing(10);
    column->addWidget(new BreakpointDevice(info.layout));
    column->addSpacing(12);
    for (std::size_t i = 0; i < info.rows.size(); ++i) {
      // True for the rows before the last: with six rules, i = 0 to 4 get a line and i = 5 does
      // not. Adding 1 to i avoids subtracting from an unsigned size.
      auto* row = new RuleRow(i + 1 < info.rows.size());
      auto* rowLayout = new QHBoxLayout(row);
      rowLayout->setContentsMargins(0, 8, 0, 8);
      rowLayout->setSpacing(0);
      auto* label = text(BreakpointInfo::rowLabels()[i], QvType::caption().withSize(13));
      // One width for the labels makes the rule texts start at the same x in all six rows; the
      // text takes the rest of the row and may wrap.
      label->setFixedWidth(88);
      rowLayout->addWidget(label, 0, Qt::AlignTop);
      rowLayout->addWidget(text(info.rows[i], QvType::body().withSize(13).withColor(QColor(QvColors::textStrong))), 1);
      column->addWidget(row);
    }
    column->addStretch(1);
  }

  void setCurrent(bool current) {
    marker_->setVisible(current);
    // Both signs of the current card change together, the marker text and the accent line, so a
    // card that stops being current gets its plain border back.
    setLine(current ? QvColors::withAlpha(QvColors::accent, QvColors::badgeLineAlpha * 2) : QColor(QvColors::border));
  }

 private:
  // A rule with a line under it, but the last.
  class RuleRow : public QWidget {
   public:
    explicit RuleRow(bool line) : line_(line) {}

   protected:
    void paintEvent(QPaintEvent*) override {
      if (!line_) return;
      QPainter painter(this);
      painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(QvColors::divider));
    }

   private:
    bool line_;
  };

  BreakpointInfo info_;
  QvStyledText* marker_ = nullptr;
};

BreakpointDevice::BreakpointDevice(QvLayout layout, QWidget* parent) : QWidget(parent), layout_(layout) {
  // The height depends on the width the card gives, so the size policy tells layouts to ask
  // heightForWidth() instead of keeping to the hint.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// A card 287 wide leaves 255 inside its side margins of 16, and 255 / 1.336 = 190.9 gives a
// drawing 191 high.
int BreakpointDevice::heightForWidth(int width) const { return static_cast<int>(std::lround(width / kAspect)); }

void BreakpointDevice::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(QvColors::inset));
  painter.drawRoundedRect(QRectF(rect()), 10, 10);

  // Pixels per unit. At 255 pixels wide u is about 0.76, so the compact canvas of 108 units is
  // drawn about 82 pixels wide. Corner radii are scaled too, while the pens stay one pixel.
  const double u = width() / kUnits;
  const auto scaled = [u](const QRectF& r) { return QRectF(r.x() * u, r.y() * u, r.width() * u, r.height() * u); };
  const DeviceShapes shapes = shapesOf(layout_);
  const QPen line(QColor(QvColors::border), 1);
  const QPen canvasLine(QColor(QvColors::accent), 1);
  painter.setPen(line);
  painter.setBrush(QColor(QvColors::surface));
  painter.drawRoundedRect(scaled(shapes.body), 10 * u, 10 * u);
  // The compact drawing has no work area or panel beside the canvas; a strip and two thin lines
  // below it take their place, so it returns before the shared part.
  if (layout_ == QvLayout::compact) {
    painter.setPen(canvasLine);
    painter.setBrush(kCanvasFill);
    painter.drawRect(scaled(shapes.canvas));
    painter.setPen(Qt::NoPen);
    painter.fillRect(scaled({113, 159, 108, 14}), QColor(QvColors::border));
    painter.fillRect(scaled({107, 188, 120, 1}), QColor(QvColors::raised));
    painter.fillRect(scaled({107, 209, 120, 1}), QColor(QvColors::raised));
    return;
  }
  // The canvas comes last because it lies on top of the work area and would be covered by it.
  painter.fillRect(scaled(shapes.work), QColor(QvColors::raised));
  painter.fillRect(scaled(shapes.panel), QColor(QvColors::border));
  painter.setPen(canvasLine);
  painter.setBrush(kCanvasFill);
  painter.drawRect(scaled(shapes.canvas));
}

BreakpointsScreen::BreakpointsScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
  // It holds the keyboard when nothing inside does, and a click on its surface keeps it there; it is no
  // Tab stop, as it shows no focus of its own.
  setFocusPolicy(Qt::ClickFocus);
  auto* content = new QWidget;
  column_ = new QVBoxLayout(content);
  column_->setSpacing(0);

  auto* header = new QHBoxLayout;
  auto* titles = new QVBoxLayout;
  titles->setSpacing(6);
  titles->addWidget(text(QStringLiteral("Bố cục co giãn theo thiết bị"), QvType::title().withSize(26)));
  titles->addWidget(text(QStringLiteral("Một trình vẽ, bốn mức chiều rộng. Canvas luôn chiếm ô vuông lớn nhất có "
                                        "thể; công cụ đi theo ngón cái hoặc tay cầm bút."),
                         QvType::bodySmall().withColor(QColor(QvColors::textMuted))));
  header->addLayout(titles, 1);
  auto* back = new QvButton(QStringLiteral("Dự án"), QvButtonVariant::ghost, QvButtonSize::small);
  back->setIcon(QvIcons::chevronLeft());
  back->setObjectName(ScreenIds::kNavBack);
  // Inside the lambda, this-> is needed: the local variable named back, the button, hides the
  // method.
  back->setOnPressed(guarded(this, &BreakpointsScreen::showFailure, [this] { this->back(); }));
  header->addWidget(back, 0, Qt::AlignTop);
  column_->addLayout(header);
  column_->addSpacing(kGap);

  classes_ = new QGridLayout;
  classes_->setSpacing(kGap);
  // The cards have no place in the grid yet; relayout() adds them once the number of columns is
  // known.
  for (std::size_t i = 0; i < classCards_.size(); ++i) classCards_[i] = new BreakpointClassCard(BreakpointInfo::all()[i]);
  column_->addLayout(classes_);
  column_->addSpacing(kGap);
  notes_ = new QGridLayout;
  notes_->setHorizontalSpacing(kGap);
  notes_->setVerticalSpacing(kNoteRowGap);
  for (std::size_t i = 0; i < noteCards_.size(); ++i) {
    noteCards_[i] = noteCard(BreakpointInfo::notes()[i].first, BreakpointInfo::notes()[i].second);
  }
  column_->addLayout(notes_);
  column_->addStretch(1);

  auto* scroll = quietScroll(content, Qt::Vertical);
  // The cards are sized from the page's whole width, as an overlay bar would leave it: the wheel and
  // drags scroll, no bar takes room.
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  // columns_ is still 0 here, a number columnsFor() does not return, so this first call is sure to
  // put the cards into their grids.
  relayout();
}

// The limits are tested from the widest down, and each belongs to the larger count: 1300 gives
// four columns, 1299 two, 640 two and 639 one.
int BreakpointsScreen::columnsFor(double width) {
  if (width >= 1300) return 4;
  if (width >= 640) return 2;
  return 1;
}

// At 1300 this is (1300 - 80 - 72) / 4 = 287, at 640 it is (640 - 40 - 24) / 2 = 288. The fraction
// is cut off, so a row does not grow wider than the page. Very small widths give zero or less,
// which the caller must catch.
int BreakpointsScreen::cardWidthFor(double width) {
  const int c = columnsFor(width);
  return static_cast<int>((width - 2 * sidePaddingFor(width) - (c - 1) * kGap) / c);
}

void BreakpointsScreen::relayout() {
  const int w = width();
  const int pad = sidePaddingFor(w);
  column_->setContentsMargins(pad, 36, pad, 32);
  const int columns = columnsFor(w);
  // Cards are placed again only when the column count changes. Adding a widget the grid already
  // holds moves it to the new cell: with two columns card 3 goes to row 1, column 1, with four to
  // row 0, column 3.
  if (columns != columns_) {
    columns_ = columns;
    for (std::size_t i = 0; i < classCards_.size(); ++i) {
      classes_->addWidget(classCards_[i], int(i) / columns, int(i) % columns, Qt::AlignTop);
    }
    for (std::size_t i = 0; i < noteCards_.size(); ++i) {
      notes_->addWidget(noteCards_[i], int(i) / columns, int(i) % columns);
    }
  }
  // A page of 40 pixels or less has nothing left between its paddings, so the width is held at 1
  // or more.
  const int cardWidth = std::max(1, cardWidthFor(w));
  for (BreakpointClassCard* card : classCards_) card->setFixedWidth(cardWidth);
  for (QWidget* card : noteCards_) card->setFixedWidth(cardWidth);
  // The mark follows the class reported for the window and not columns_, whose limits of 640 and
  // 1300 differ from the class limits.
  current_ = QvAdaptiveInfo::of(this).layout();
  for (std::size_t i = 0; i < classCards_.size(); ++i) {
    classCards_[i]->setCurrent(BreakpointInfo::all()[i].layout == current_);
  }
}

void BreakpointsScreen::back() { container_.read(routerProvider)->go(Locations::gallery()); }

void BreakpointsScreen::showFailure(const QString& message) { showToast(this, message); }

void BreakpointsScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Accepting the key keeps it from travelling on to the parent widgets. Other keys go to the
    // base class, which lets them pass.
    event->accept();
    runGuarded(this, &BreakpointsScreen::showFailure, [this] { back(); });
    return;
  }
  QWidget::keyPressEvent(event);
}

void BreakpointsScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QvColors::surface));
}

void BreakpointsScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void BreakpointsScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The page can be shown more than once; the flag keeps a second show from connecting the same
  // signal again.
  if (!watching_) {
    // A new hinge changes the width class without a resize.
    watching_ = true;
    if (QvMediaQuery* query = QvMediaQuery::watch(this)) {
      connect(query, &QvMediaQuery::changed, this, guarded(this, &BreakpointsScreen::showFailure, [this] { relayout(); }));
    }
  }
  relayout();
  // Escape reaches keyPressEvent() only while this page or something inside it has the focus, so
  // showing the page takes it.
  setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvel
