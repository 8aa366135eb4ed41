#include "app/src/screens/settings/shortcuts_screen.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/commands/shortcut_table.h"
#include "app/src/editor/common/quiet_scroll.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_card.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// The backdrop behind the card: darker than any surface of the design.
const QColor kBackdrop(0x15, 0x18, 0x1D);
constexpr int kCapHeight = 24;
constexpr int kCapPadding = 6;
// The card sits at this fraction between the middle (0) and the top (-1) with four columns.
constexpr double kRaisedAlign = -0.6;

const QvTextStyle& capStyle() {
  static const QvTextStyle style = QvType::mono12().withWeight(700).withHeight(1.0).withColor(QColor(QvColors::textStrong));
  return style;
}

// One row of a group: the label cut with "…" before its key caps, a line on top.
class ShortcutRow : public QWidget {
 public:
  ShortcutRow(const ShortcutEntry& entry, TargetPlatform platform) {
    setFixedHeight(ShortcutsScreen::kRowHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 1, 16, 0);
    row->setSpacing(0);
    auto* label = new QvElidedLine(entry.label, QvType::bodySmall().withColor(QColor(QvColors::text)));
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(label, 1);
    for (const QString& cap : entry.keys) {
      row->addSpacing(6);
      row->addWidget(new KeyCapView(ShortcutsScreen::capText(cap, platform)));
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), QColor(QvColors::divider));
  }
};

QWidget* groupCard(const ShortcutGroup& group, TargetPlatform platform) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* title = new QvSectionLabel(group.title);
  auto* titleBox = new QWidget;
  auto* titleLayout = new QVBoxLayout(titleBox);
  titleLayout->setContentsMargins(16, 14, 16, 10);
  titleLayout->addWidget(title);
  layout->addWidget(titleBox);
  for (const ShortcutEntry& entry : group.entries) layout->addWidget(new ShortcutRow(entry, platform));
  layout->addStretch(1);
  auto* card = new QvCard(column);
  card->setPadding(QMargins());
  card->setColor(QColor(QvColors::raised));
  card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  return card;
}

}  // namespace

KeyCapView::KeyCapView(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize KeyCapView::sizeHint() const {
  const int textWidth = QFontMetrics(capStyle().font()).horizontalAdvance(text_);
  return {std::max(kCapHeight, textWidth + 2 * kCapPadding), kCapHeight};
}

void KeyCapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(QvColors::border), 1));
  painter.setBrush(QColor(QvColors::inset));
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  // Symbols the mono face lacks fall back to the sans face through Qt's font merging.
  painter.setFont(capStyle().font());
  painter.setPen(capStyle().color());
  painter.drawText(rect(), Qt::AlignCenter, text_);
}

// The floating card: it swallows taps so they never reach the backdrop.
class ShortcutsScreen::Card : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QvColors::border), 1));
    painter.setBrush(QColor(QvColors::surface));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
  }
};

ShortcutsScreen::ShortcutsScreen(ProviderContainer& container, TargetPlatform platform, QWidget* parent)
    : QWidget(parent), container_(container), platform_(platform) {
  // It holds the keyboard when nothing inside does, and a click on its surface keeps it there; it is no
  // Tab stop, as it shows no focus of its own.
  setFocusPolicy(Qt::ClickFocus);
  card_ = new Card(this);
  card_->setObjectName(QStringLiteral("shortcuts-card"));
  auto* shadow = new QGraphicsDropShadowEffect(card_);
  shadow->setColor(QColor(0, 0, 0, 115));
  shadow->setOffset(0, 6);
  shadow->setBlurRadius(20);
  card_->setGraphicsEffect(shadow);

  content_ = new QWidget;
  auto* column = new QVBoxLayout(content_);
  column->setContentsMargins(28, 26, 28, 28);
  column->setSpacing(0);
  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  header_ = header;
  auto* titles = new QVBoxLayout;
  titles->setSpacing(4);
  titles->addWidget(new QvStyledText(QStringLiteral("Phím tắt"), QvType::title()));
  const QString caption = isApple(platform_)
                              ? QStringLiteral("Giữ phím ⌘ để hiện bảng này. Dùng với Magic Keyboard hoặc bàn phím Bluetooth.")
                              : QStringLiteral("Dùng với bàn phím rời. Phím ⌘ trên máy Mac tương ứng Ctrl.");
  auto* captionText = new QvStyledText(caption, QvType::caption());
  captionText->setObjectName(QStringLiteral("shortcuts-caption"));
  titles->addWidget(captionText);
  header->addLayout(titles, 1);
  auto* back = new QvButton(QStringLiteral("Về trình vẽ"), QvButtonVariant::secondary, QvButtonSize::regular);
  back->setObjectName(ScreenIds::navKey(ScreenIds::kMain));
  back->setOnPressed(guarded(this, &ShortcutsScreen::showFailure, [this] { close(); }));
  header->addWidget(back, 0, Qt::AlignTop);
  column->addLayout(header);
  column->addSpacing(kHeaderGap);
  gridHost_ = new QWidget;
  column->addWidget(gridHost_);
  column->addStretch(1);

  scroll_ = quietScroll(content_, Qt::Vertical);
  auto* cardLayout = new QVBoxLayout(card_);
  cardLayout->setContentsMargins(1, 1, 1, 1);
  cardLayout->addWidget(scroll_);
  rebuildGrid(1);
}

int ShortcutsScreen::columnsFor(double width) {
  if (width >= kFourColumnsFrom) return 4;
  if (width >= kTwoColumnsFrom) return 2;
  return 1;
}

QString ShortcutsScreen::capText(const QString& cap, TargetPlatform platform) {
  if (isApple(platform)) return cap;
  if (cap == QStringLiteral("⌘")) return QStringLiteral("Ctrl");
  if (cap == QStringLiteral("⌥")) return QStringLiteral("Alt");
  return cap;
}

void ShortcutsScreen::rebuildGrid(int columns) {
  if (columns == columns_) return;
  columns_ = columns;
  delete grid_;
  qDeleteAll(gridHost_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  grid_ = new QGridLayout(gridHost_);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(kCellGap);
  const std::vector<ShortcutGroup>& groups = shortcutGroups();
  const int count = static_cast<int>(groups.size());
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < rows * columns; ++i) {
    // A short last row keeps empty cells so every card has the same width.
    QWidget* cell = i < count ? groupCard(groups[static_cast<std::size_t>(i)], platform_) : new QWidget;
    cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid_->addWidget(cell, i / columns, i % columns);
    // Shown now, not when the layout gets round to it: the card takes its height from these cells
    // right after a resize brings them in, and a hidden cell counts for nothing.
    cell->show();
  }
  for (int c = 0; c < columns; ++c) grid_->setColumnStretch(c, 1);
}

void ShortcutsScreen::placeCard() {
  const int columns = columnsFor(width());
  rebuildGrid(columns);
  const int margin = marginFor(columns);
  const int cardWidth = std::max(0, std::min(width() - 2 * margin, kCardMaxWidth));
  const int room = std::max(0, height() - 2 * margin);
  // The rows are of fixed height: the header, the gap and the grid's size hint make the card's height
  // (a wrapped caption scrolls).
  const QMargins padding = content_->layout()->contentsMargins();
  const int wanted = padding.top() + header_->sizeHint().height() + kHeaderGap + grid_->totalSizeHint().height() +
                     padding.bottom() + 2;
  const int cardHeight = std::min(wanted, room);
  const double align = columns == 4 ? kRaisedAlign : 0.0;
  const int x = (width() - cardWidth) / 2;
  const int y = margin + static_cast<int>((room - cardHeight) * (1 + align) / 2);
  card_->setGeometry(x, y, cardWidth, cardHeight);
}

void ShortcutsScreen::close() { container_.read(routerProvider)->go(Locations::of(ScreenIds::kMain)); }

void ShortcutsScreen::showFailure(const QString& text) { showToast(this, text); }

void ShortcutsScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    runGuarded(this, &ShortcutsScreen::showFailure, [this] { close(); });
    return;
  }
  // The list holds no control to Tab to: while the page holds the keyboard, the keys that scroll a page
  // scroll it. (With the focus on the button inside it, the list's own scroll area takes them.)
  if (event->modifiers() == Qt::NoModifier) {
    const auto scrollBy = [this](QAbstractSlider::SliderAction action) {
      scroll_->verticalScrollBar()->triggerAction(action);
    };
    switch (event->key()) {
      case Qt::Key_Up: scrollBy(QAbstractSlider::SliderSingleStepSub); return;
      case Qt::Key_Down: scrollBy(QAbstractSlider::SliderSingleStepAdd); return;
      case Qt::Key_PageUp: scrollBy(QAbstractSlider::SliderPageStepSub); return;
      case Qt::Key_PageDown: scrollBy(QAbstractSlider::SliderPageStepAdd); return;
      case Qt::Key_Home: scrollBy(QAbstractSlider::SliderToMinimum); return;
      case Qt::Key_End: scrollBy(QAbstractSlider::SliderToMaximum); return;
      default: break;
    }
  }
  QWidget::keyPressEvent(event);
}

void ShortcutsScreen::mousePressEvent(QMouseEvent* event) {
  // The backdrop: anywhere outside the card closes the page.
  event->accept();
  runGuarded(this, &ShortcutsScreen::showFailure, [this] { close(); });
}

void ShortcutsScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackdrop);
}

void ShortcutsScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeCard();
}

void ShortcutsScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvel
