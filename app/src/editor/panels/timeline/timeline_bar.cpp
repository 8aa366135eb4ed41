/*
 * Lays out the bar as one row and fills its three text readouts from the controller. The play
 * button, the frame strip and the link are built here but act on their own; the bar's sync touches
 * only the speed, onion-skin and history lines. Each line is resized to its text when that text
 * changes, and the frame strip takes the width the other parts leave.
 */
#include "app/src/editor/panels/timeline/timeline_bar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/editor_history.h"
#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/timeline/play_button.h"
#include "app/src/editor/panels/timeline/timeline_shape.h"
#include "app/src/editor/panels/timeline/timeline_texts.h"
#include "app/src/routing/screen_ids.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr int kSidePadding = 20;
constexpr int kGap = 18;
constexpr int kTextGap = 4;
constexpr int kDividerHeight = 84;
constexpr int kRightGap = 12;

// The style is built on first use, not during static initialisation, and the returned reference
// stays valid for the rest of the program. The two styles below work the same way.
const QvTextStyle& speedStyle() {
  static const QvTextStyle style = QvType::mono13().withColor(QColor(QvColors::textStrong));
  return style;
}
const QvTextStyle& onionStyle() {
  static const QvTextStyle style = QvType::caption().withColor(QColor(QvColors::textMuted));
  return style;
}
const QvTextStyle& historyStyle() {
  static const QvTextStyle style = QvType::mono12().withColor(QColor(QvColors::textMuted));
  return style;
}

// A column whose lines sit together in the middle of its height: stretches above and below them.
QVBoxLayout* middleColumn(QWidget* column) {
  // Only the upper stretch is added here. The caller adds its lines and then a matching
  // addStretch(1); without that the lines would sink to the bottom of the column.
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addStretch(1);
  return layout;
}

// Shows text whole: the line is as wide as the text, so a column aligned to its end ends with it.
void setWholeText(QvElidedLine* line, const QString& text, const QvTextStyle& style) {
  // Unchanged text keeps its width, so notifications that don't alter a readout cause no new
  // layout. This holds because each line is passed the same style every time.
  if (line->text() == text) return;
  line->setText(text);
  // Measured without a width limit, then rounded up with one pixel to spare: a text 70.2 wide gets
  // a line of 72.
  const double width = QvText::measure(text, style, std::numeric_limits<double>::infinity(), QvTextOptions::oneLine()).width();
  line->setFixedWidth(static_cast<int>(std::ceil(width)) + 1);
}

// The link to the timeline screen: underlined caption text in the accent colour, lighter under the
// pointer.
class LinkFace final : public QWidget {
 public:
  // The area is only read for its hover state; the constructor's caller connects
  // interactionChanged to this face so that a change of hover repaints it.
  LinkFace(QString text, QvTapArea* area) : text_(std::move(text)), area_(area) {
    setAttribute(Qt::WA_TranslucentBackground);
    const QSizeF size =
        QvText::measure(text_, QvType::caption(), std::numeric_limits<double>::infinity(), QvTextOptions::oneLine());
    setFixedSize(static_cast<int>(std::ceil(size.width())) + 1, static_cast<int>(std::ceil(size.height())));
  }

 protected:
  QSize sizeHint() const override { return size(); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor ink(area_->interaction().hovered ? QvColors::accentHover : QvColors::accent);
    const QvTextStyle& style = QvType::caption();
    QvText::draw(painter, QRectF(rect()), text_, style, ink, QvTextOptions::oneLine().uncut());
    // The line box splits its extra leading above and below the glyphs as ascent and descent stand.
    const QFontMetricsF metrics(style.font());
    // Finds the baseline inside the line box. With ascent 12, descent 4 and a line height of 20,
    // the extra 4 puts 4 * 12 / 16 = 3 above the glyphs, so the baseline lies at 3 + 12 = 15.
    const double glyphs = metrics.ascent() + metrics.descent();
    const double baseline = (style.lineHeightPx() - glyphs) * metrics.ascent() / glyphs + metrics.ascent();
    // underlinePos() is the distance below the baseline. The sum is rounded so the line, one pixel
    // high, fills a whole row, and width() - 1 leaves out the spare pixel added in the
    // constructor.
    painter.fillRect(QRectF(0, std::round(baseline + metrics.underlinePos()), width() - 1, 1), ink);
  }

 private:
  QString text_;
  QvTapArea* area_;
};

}  // namespace

TimelineBar::TimelineBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("timeline-bar"));
  setFixedHeight(kHeight);
  auto* row = new QHBoxLayout(this);
  // The top margin of 1 keeps the row clear of the divider line that paintEvent draws along the
  // upper edge.
  row->setContentsMargins(kSidePadding, 1, kSidePadding, 0);
  row->setSpacing(0);

  play_ = new PlayButton(kPlaySize, this);
  row->addWidget(play_, 0, Qt::AlignVCenter);
  row->addSpacing(kGap);

  auto* speedColumn = new QWidget(this);
  auto* speedLayout = middleColumn(speedColumn);
  speedLayout->addWidget(new QvSectionLabel(QStringLiteral("Hoạt ảnh"), speedColumn), 0, Qt::AlignLeft);
  speedLayout->addSpacing(kTextGap);
  speed_ = new QvElidedLine(QString(), speedStyle(), speedColumn);
  speed_->setObjectName(QStringLiteral("timeline-speed"));
  speedLayout->addWidget(speed_, 0, Qt::AlignLeft);
  link_ = new QvTapArea(speedColumn);
  link_->setObjectName(ScreenIds::navKey(ScreenIds::kTimeline));
  link_->setSemanticLabel(QStringLiteral("Mở timeline"));
  link_->setBorderRadius(TimelineShape::kFocusRingRadius);
  link_->setMinSize({44, 44});
  auto* linkFace = new LinkFace(QStringLiteral("Mở timeline"), link_);
  link_->setContent(linkFace);
  // The face is the context object, so the connection ends with it and the lambda can't run on a
  // deleted face.
  connect(link_, &QvTapArea::interactionChanged, linkFace, [linkFace] { linkFace->update(); });
  // The link sends a command through the scope instead of calling the controller, unlike the play
  // button and the frame tiles.
  link_->setOnTap(scopeAction(link_, [](EditorScope& scope) { scope.run(EditorCommand::openTimeline); }));
  speedLayout->addWidget(link_, 0, Qt::AlignLeft);
  speedLayout->addStretch(1);
  row->addWidget(speedColumn);

  row->addSpacing(kGap);
  auto* divider = new QvDivider(Qt::Vertical, this);
  divider->setFixedHeight(kDividerHeight);
  row->addWidget(divider, 0, Qt::AlignVCenter);
  row->addSpacing(kGap);

  strip_ = new FrameStrip(QSize(kTileWidth, kTileHeight), true, true, this);
  // The only item in the row with a stretch factor, so extra width goes to the frames while the
  // columns beside them keep to their content.
  row->addWidget(strip_, 1, Qt::AlignVCenter);
  row->addSpacing(kRightGap);

  auto* stateColumn = new QWidget(this);
  auto* stateLayout = middleColumn(stateColumn);
  onion_ = new QvElidedLine(QString(), onionStyle(), stateColumn);
  onion_->setObjectName(QStringLiteral("timeline-onion"));
  stateLayout->addWidget(onion_, 0, Qt::AlignRight);
  stateLayout->addSpacing(kTextGap);
  history_ = new QvElidedLine(QString(), historyStyle(), stateColumn);
  history_->setObjectName(QStringLiteral("timeline-history"));
  stateLayout->addWidget(history_, 0, Qt::AlignRight);
  stateLayout->addStretch(1);
  row->addWidget(stateColumn);

  // Comes last because joining a scope may run sync, which writes to the three lines made above.
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void TimelineBar::sync(EditorController& controller) {
  const PixelDocument& document = controller.document();
  // Keeps the index inside the list: frame 5 of a document with 4 frames reads as 3. The document
  // must hold at least one frame, since std::clamp needs an upper bound that isn't below the lower
  // one.
  const int frame = std::clamp(controller.frame(), 0, document.frameCount() - 1);
  setWholeText(speed_, TimelineTexts::speed(document.frames[static_cast<std::size_t>(frame)]->durationMs), speedStyle());
  setWholeText(onion_, TimelineTexts::onion(controller.onion()), onionStyle());
  // Counts the steps that can be undone; redo steps aren't part of the number.
  setWholeText(history_, TimelineTexts::history(static_cast<int>(controller.history().undoStack().size())),
               historyStyle());
}

// These return the text the lines show now, which is empty until the first sync.
QString TimelineBar::speedText() const { return speed_->text(); }
QString TimelineBar::onionText() const { return onion_->text(); }
QString TimelineBar::historyText() const { return history_->text(); }

void TimelineBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The background goes first, so the divider stays visible on the top row of pixels.
  painter.fillRect(rect(), QColor(QvColors::surface));
  painter.fillRect(QRect(0, 0, width(), 1), QColor(QvColors::divider));
}

}  // namespace quorvel
