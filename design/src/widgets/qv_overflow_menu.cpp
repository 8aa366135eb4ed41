/*
 * Shows a popup menu as a child widget covering its whole window, with a panel of tappable rows
 * placed near an anchor. The constructor builds the rows, measures the widest one and fixes the
 * panel's geometry; open() then shows the overlay and gives it the focus so that Escape arrives
 * here. A tap on a row leads to pick(), while a press outside the panel or Escape leads to
 * dismiss(). Both hide the menu and schedule its deletion, so a pointer returned by open() must
 * not be used after that.
 */
#include "design/src/widgets/qv_overflow_menu.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_tap_area.h"

namespace {

constexpr int kEntryHeight = 44;
constexpr int kHeadingHeight = 32;
constexpr int kEntryPadding = 12;
constexpr int kPanelPadding = 8;  // above the first and below the last entry
constexpr int kMinWidth = 112;
constexpr int kMaxWidth = 280;
constexpr double kPanelRadius = 10;

constexpr int kCaptionGap = 24;  // at least, between a label and its caption

QvTextStyle entryStyle() { return QvType::bodySmall().withColor(QColor(QvColors::textStrong)); }
QvTextStyle captionStyle() { return QvType::mono12().withColor(QColor(QvColors::textMuted)); }

class Panel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QvPainting::roundedBox(painter, rect(), kPanelRadius, QColor(QvColors::popup), QColor(QvColors::border));
  }
};

class EntryBody : public QWidget {
 public:
  EntryBody(QvTapArea* area, QString label, QString caption)
      : area_(area), label_(std::move(label)), caption_(std::move(caption)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), qvStateColor(Qt::transparent, area_->interaction()));
    QRectF text = QRectF(rect()).adjusted(kEntryPadding, 0, -kEntryPadding, 0);
    if (!caption_.isEmpty()) {
      QvText::draw(painter, text, caption_, captionStyle(), QvTextOptions::oneLine(Qt::AlignRight).uncut());
      // The label gets what the caption leaves. In a 280 px panel the text spans 12 to 268; a 60
      // px caption moves the label's right edge to 268 - 60 - 24 = 184.
      text.setRight(text.right() - QvText::measure(caption_, captionStyle()).width() - kCaptionGap);
    }
    QvText::draw(painter, text, label_, entryStyle(), QvTextOptions::oneLine());
  }

 private:
  QvTapArea* area_;
  QString label_;
  QString caption_;
};

}  // namespace

QvOverflowMenu* QvOverflowMenu::open(QWidget* window, const QRect& anchor, const std::optional<QString>& sectionTitle,
                                     const std::vector<QvMenuEntry>& entries, std::function<void(const QString&)> onPick) {
  auto* menu = new QvOverflowMenu(window, anchor, sectionTitle, entries, std::move(onPick));
  menu->show();
  menu->raise();
  menu->setFocus(Qt::PopupFocusReason);
  return menu;
}

QvOverflowMenu::QvOverflowMenu(QWidget* window, const QRect& anchor, const std::optional<QString>& sectionTitle,
                               const std::vector<QvMenuEntry>& entries, std::function<void(const QString&)> onPick)
    : QWidget(window), onPick_(std::move(onPick)) {
  setObjectName(QStringLiteral("overflow-menu"));
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::StrongFocus);
  setGeometry(window->rect());
  // Lets eventFilter() see the window's resizes, which a child widget is not told about by itself.
  window->installEventFilter(this);

  panel_ = new Panel(this);
  auto* column = new QVBoxLayout(panel_);
  column->setContentsMargins(0, kPanelPadding, 0, kPanelPadding);
  column->setSpacing(0);
  int widest = 0;
  if (sectionTitle) {
    auto* heading = new QvSectionLabel(*sectionTitle);
    heading->setObjectName(QStringLiteral("menu-heading"));
    heading->setContentsMargins(0, 0, 0, 0);
    auto* holder = new QWidget;
    holder->setFixedHeight(kHeadingHeight);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(kEntryPadding, 0, kEntryPadding, 0);
    row->addWidget(heading);
    column->addWidget(holder);
    widest = std::max(widest, heading->sizeHint().width());
  }
  for (const QvMenuEntry& entry : entries) {
    auto* area = new QvTapArea;
    area->setObjectName(QStringLiteral("menu-") + entry.id);
    area->setMinSize({0, kEntryHeight});
    area->setBorderRadius(0);
    area->setSemanticLabel(entry.label);
    area->setContent(new EntryBody(area, entry.label, entry.caption));
    // Captured by value, because entries belongs to the caller and may be gone when the row is
    // tapped.
    const QString id = entry.id;
    area->setOnTap([this, id] { pick(id); });
    column->addWidget(area);
    double entryWidth = QvText::measure(entry.label, entryStyle()).width();
    // Must count the same gap and styles that EntryBody paints with, or a caption would take room
    // the label needs.
    if (!entry.caption.isEmpty()) entryWidth += kCaptionGap + QvText::measure(entry.caption, captionStyle()).width();
    widest = std::max(widest, static_cast<int>(std::ceil(entryWidth)));
  }
  // A widest row of 50 px gives 74 and is raised to 112; one of 300 px gives 324 and is cut to
  // 280.
  const int width = std::clamp(widest + 2 * kEntryPadding, kMinWidth, kMaxWidth);
  const int height = column->sizeHint().height();
  // Opens at the anchor's top-left, kept inside the window; upwards when there is no room below.
  int x = std::clamp(anchor.left(), 0, std::max(0, window->width() - width));
  int y = anchor.top();
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. In a 600 px window, an
  // anchor from 560 to 599 and a 150 px menu would reach 710, so the menu starts at 450 and ends
  // where the anchor ends.
  if (y + height > window->height()) y = anchor.bottom() + 1 - height;
  // A menu taller than the window starts at 0; the inner max keeps the upper bound from falling
  // below the lower one, which std::clamp requires.
  y = std::clamp(y, 0, std::max(0, window->height() - height));
  panel_->setGeometry(x, y, width, height);
}

void QvOverflowMenu::pick(const QString& id) {
  const auto action = onPick_;
  hide();
  // Deletion is deferred because this runs inside the tap callback of a row that the menu owns;
  // deleting at once would destroy that row during its own call.
  deleteLater();
  if (action) action(id);
}

void QvOverflowMenu::dismiss() {
  hide();
  deleteLater();
}

void QvOverflowMenu::mousePressEvent(QMouseEvent* event) {
  if (!panel_->geometry().contains(event->position().toPoint())) dismiss();
  // Accepted in both cases, so a press that closes the menu does not also travel on to the window
  // behind it.
  event->accept();
}

void QvOverflowMenu::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    dismiss();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool QvOverflowMenu::eventFilter(QObject* watched, QEvent* event) {
  // Keeps the overlay as large as the window, so that presses anywhere outside the panel still
  // land on it.
  if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}
