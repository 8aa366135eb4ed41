// The text pieces of the screen kit: the one-line options every control labels with, the elided line,
// the styled text label and the notice box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QHBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "design/tests/controls/pixel_probe.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/event_wait.h"
#include "design/tests/support/widget_harness.h"

namespace text_kit_test {

TEST(TextKit, OneLineOptionsCutWithAnEllipsisAndCentreVertically) {
  struct Case {
    QvTextOptions options;
    Qt::Alignment alignment;
    bool ellipsis;
  };
  const Case cases[] = {
      {QvTextOptions::oneLine(), Qt::AlignLeft | Qt::AlignVCenter, true},
      {QvTextOptions::oneLine(Qt::AlignRight), Qt::AlignRight | Qt::AlignVCenter, true},
      {QvTextOptions::oneLine(Qt::AlignCenter), Qt::AlignCenter, true},
      {QvTextOptions::oneLine(Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop, true},
      {QvTextOptions::oneLine(Qt::AlignCenter).uncut(), Qt::AlignCenter, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.options.alignment, c.alignment);
    EXPECT_EQ(c.options.ellipsis, c.ellipsis);
    EXPECT_EQ(c.options.maxLines, 1);
    EXPECT_FALSE(c.options.wrap);
  }
  // Several paragraphs and a narrow box still give one line.
  const QString text = QStringLiteral("Bảng màu ngục tối\nmười sáu màu");
  const QSizeF size = QvText::measure(text, QvType::body(), 60, QvTextOptions::oneLine());
  EXPECT_DOUBLE_EQ(size.height(), QvType::body().lineHeightPx());
  EXPECT_LE(size.width(), 60.0);
}

TEST(TextKit, ElidedLineTakesOneLineAndKeepsItsWholeTextForAccessibility) {
  QWidget window;
  window.resize(120, 60);
  const QString id = QStringLiteral("TemplateDetail.html và một đường dẫn rất dài");
  auto* line = new QvElidedLine(id, QvType::mono15(), &window);
  line->setGeometry(0, 0, 120, line->height());
  ASSERT_TRUE(qvtest::showWindow(&window));
  EXPECT_EQ(line->height(), static_cast<int>(std::ceil(QvType::mono15().lineHeightPx())));
  EXPECT_EQ(line->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), id);
  // Something is drawn, and nothing beyond the widget's own line.
  const QImage image = qvtest::grabImage(line);
  bool inked = false;
  for (int x = 0; x < image.width() && !inked; ++x) {
    for (int y = 0; y < image.height() && !inked; ++y) inked = qAlpha(image.pixel(x, y)) != 0;
  }
  EXPECT_TRUE(inked);
  line->setText(QStringLiteral("Trash.html"));
  EXPECT_EQ(line->text(), QStringLiteral("Trash.html"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), QStringLiteral("Trash.html"));
}

TEST(TextKit, StyledTextWrapsToItsWidthAndAnnouncesHeadings) {
  auto* text = new QvStyledText(QStringLiteral("Bút để vẽ, ngón tay để di chuyển"), QvType::display());
  std::unique_ptr<QWidget> owner(text);
  const double line = QvType::display().lineHeightPx();
  EXPECT_EQ(text->sizeHint().height(), static_cast<int>(std::ceil(line - 1e-6)));
  EXPECT_GE(text->heightForWidth(200), 2 * static_cast<int>(line));
  text->setHeading(true);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->role(), QAccessible::Heading);
  // Measures are remembered, and forgotten with the text and the options they were taken for.
  const int wide = text->sizeHint().width();
  text->setText(QStringLiteral("Bút"));
  EXPECT_LT(text->sizeHint().width(), wide);
  EXPECT_EQ(text->heightForWidth(200), text->sizeHint().height());
  text->setText(QStringLiteral("Bút để vẽ, ngón tay để di chuyển"));
  EXPECT_GE(text->heightForWidth(200), 2 * static_cast<int>(line));
  text->setMaxLines(1);
  EXPECT_EQ(text->heightForWidth(200), static_cast<int>(std::ceil(line - 1e-6)));
}

// A notice longer than its frame has room for stays inside it, 16 px from the top, its last line cut.
TEST(TextKit, NoticeBoxTallerThanItsFrameIsCutToFit) {
  QWidget frame;
  frame.resize(480, 200);
  auto* notice = new QvNoticeBox(&frame);
  ASSERT_TRUE(qvtest::showWindow(&frame));
  QString text;
  for (int i = 1; i <= 80; ++i) text += QStringLiteral("bảng màu số %1 (tệp lớn hơn 1 MB), ").arg(i);
  notice->showFor(text, 10000);
  notice->placeIn(frame.rect());
  EXPECT_GE(notice->geometry().top(), 16);
  EXPECT_EQ(notice->geometry().bottom() + 1, frame.height() - 24);
  // As many whole lines as the room takes.
  const double line = QvType::bodySmall().lineHeightPx();
  EXPECT_GT(notice->height(), frame.height() - 40 - line);

  // A short text keeps its own height.
  notice->showFor(QStringLiteral("Đã mở a.qvl"), 4000);
  notice->placeIn(frame.rect());
  EXPECT_EQ(notice->height(), static_cast<int>(std::ceil(line)) + 20);
}

TEST(TextKit, NoticeBoxStandsAboveTheBottomAndClearsAfterItsTime) {
  QWidget frame;
  frame.resize(480, 320);
  auto* notice = new QvNoticeBox(&frame);
  ASSERT_TRUE(qvtest::showWindow(&frame));
  EXPECT_FALSE(notice->isVisible());
  notice->showFor(QStringLiteral("Đã mở a.qvl"), 4000);
  notice->placeIn(frame.rect());
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->geometry().bottom() + 1, frame.height() - 24);
  EXPECT_LE(std::abs(notice->geometry().left() - (frame.width() - 1 - notice->geometry().right())), 1);
  EXPECT_EQ(notice->clearTimer()->interval(), 4000);
  EXPECT_TRUE(notice->clearTimer()->isActive());
  const QImage image = qvtest::grabImage(notice);
  EXPECT_TRUE(qvtest::near(image.pixelColor(image.width() / 2, 2), QColor(QvColors::raised)));
  notice->clearTimer()->start(0);
  ASSERT_TRUE(qvtest::waitUntil([&] { return notice->text().isEmpty(); }));
  EXPECT_FALSE(notice->isVisible());
}

// A notice longer than a line of readable length, in frames from a wide window to a narrow one: the box
// is at most kMaxWidth and within the frame, centred, and as tall as the whole text wrapped at its width.
TEST(TextKit, NoticeBoxWrapsALongTextAtAReadableWidth) {
  const QString text = QStringLiteral(
      "Không đọc được “palettes.json” vì tệp hỏng hoặc không đúng định dạng, nên tệp cũ được giữ lại với tên "
      "“palettes.unreadable.json” và bảng màu được lưu vào tệp mới");
  const QvTextOptions whole{Qt::AlignHCenter | Qt::AlignTop, 0, false};
  for (const int frameWidth : {1280, 1024, 600, 400}) {
    SCOPED_TRACE(frameWidth);
    QWidget frame;
    frame.resize(frameWidth, 600);
    auto* notice = new QvNoticeBox(&frame);
    ASSERT_TRUE(qvtest::showWindow(&frame));
    notice->showFor(text, 10000);
    notice->placeIn(frame.rect());
    const QRect box = notice->geometry();
    EXPECT_LE(box.width(), std::min(QvNoticeBox::kMaxWidth, frameWidth - 32));
    EXPECT_TRUE(frame.rect().contains(box));
    EXPECT_LE(std::abs(box.left() - (frameWidth - 1 - box.right())), 1);
    // Every line of the text, none cut: the box is the height of the text wrapped at its width.
    const QSizeF wrapped = QvText::measure(text, QvType::bodySmall(), box.width() - 32, whole);
    const double line = QvType::bodySmall().lineHeightPx();
    EXPECT_GE(wrapped.height(), 2 * line - 0.5) << "several lines";
    EXPECT_EQ(box.height(), static_cast<int>(std::ceil(wrapped.height())) + 20);
  }
}

// A frame inside a frame, each with notices: the inner frame's notice stands above the outer frame's
// (shown before or after it), follows it when it moves, and goes back down when it goes.
TEST(TextKit, NoticeBoxesOfAFrameStandAboveThoseOfTheFramesAroundIt) {
  QWidget outer;
  outer.resize(800, 500);
  auto* outerLow = new QvNoticeBox(&outer);
  auto* outerHigh = new QvNoticeBox(&outer);
  auto* inner = new QWidget(&outer);
  inner->setGeometry(200, 40, 600, 460);
  auto* innerNotice = new QvNoticeBox(inner);
  ASSERT_TRUE(qvtest::showWindow(&outer));
  const auto stackOuter = [&] { QvNoticeBox::stackIn(outer.rect(), {outerLow, outerHigh}); };
  const auto inOuter = [&](const QWidget* box) { return QRect(box->mapTo(&outer, QPoint(0, 0)), box->size()); };
  const auto placeInner = [&] { innerNotice->placeIn(inner->rect()); };
  const int bottom = outer.height() - 24;

  innerNotice->showFor(QStringLiteral("Không lưu được cài đặt: không ghi được “settings.json”"), 10000);
  placeInner();
  EXPECT_EQ(inOuter(innerNotice).bottom() + 1, bottom) << "alone, at the bottom";

  outerLow->setText(QStringLiteral("Đang mở big.qvl · Đọc tệp…"));
  stackOuter();
  EXPECT_EQ(inOuter(innerNotice).bottom() + 1, outerLow->geometry().top() - QvNoticeBox::kStackGap);
  outerHigh->setText(QStringLiteral("Đã lưu a.qvl"));
  stackOuter();
  EXPECT_EQ(inOuter(innerNotice).bottom() + 1, outerHigh->geometry().top() - QvNoticeBox::kStackGap);
  for (const QvNoticeBox* box : {outerLow, outerHigh}) EXPECT_FALSE(inOuter(innerNotice).intersects(box->geometry()));

  // The outer frame's notices are never moved by the inner one's.
  const QRect low = outerLow->geometry();
  innerNotice->showFor(QStringLiteral("Hiệu năng: chưa có trong bản này"), 10000);
  placeInner();
  EXPECT_EQ(outerLow->geometry(), low);

  outerHigh->setText(QString());
  stackOuter();
  EXPECT_EQ(inOuter(innerNotice).bottom() + 1, outerLow->geometry().top() - QvNoticeBox::kStackGap);
  outerLow->setText(QString());
  stackOuter();
  EXPECT_EQ(inOuter(innerNotice).bottom() + 1, bottom) << "back down once the others have gone";
}

// The rows of the image whose pixels are not transparent: where the text was drawn.
std::pair<int, int> inkedRows(const QImage& image) {
  int first = -1;
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 128) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

TEST(TextKit, StyledTextSitsOnTheMiddleOfATallerBoxAndOnTopOfAShorterOne) {
  QWidget window;
  window.resize(300, 200);
  auto* text = new QvStyledText(QStringLiteral("Đồng cỏ"), QvType::sans(), &window);
  text->setGeometry(0, 0, 300, 48);
  ASSERT_TRUE(qvtest::showWindow(&window));
  const auto [top, bottom] = inkedRows(qvtest::grabImage(text));
  ASSERT_GE(top, 0);
  EXPECT_NEAR((top + bottom) / 2.0, 23.5, 3) << "the line sits on the box's middle";
  // Wrapped lines in a box too short for them start at its top, as before.
  text->setText(QStringLiteral("Đồng cỏ xanh mướt trải dài tới chân núi phía xa"));
  text->setGeometry(0, 0, 80, 30);
  const auto [wrappedTop, wrappedBottom] = inkedRows(qvtest::grabImage(text));
  ASSERT_GE(wrappedTop, 0);
  EXPECT_LE(wrappedTop, 6);
  (void)wrappedBottom;
}

TEST(TextKit, ElidedLineAsksForItsTextsWidthAndIsCutOnlyBelowIt) {
  const QString caption = QStringLiteral("48 × 48 px · Sweetie 16");
  QWidget row;
  auto* layout = new QHBoxLayout(&row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* title = new QvElidedLine(QStringLiteral("Kết quả"), QvType::bodySmall());
  auto* line = new QvElidedLine(caption, QvType::mono12());
  layout->addWidget(title);
  layout->addWidget(line);
  const int wanted = static_cast<int>(
      std::ceil(QvText::measure(caption, QvType::mono12(), std::numeric_limits<double>::infinity(), QvTextOptions::oneLine()).width()));
  EXPECT_EQ(line->sizeHint().width(), wanted);
  EXPECT_EQ(line->minimumSizeHint().width(), 0);
  // Room for both: the caption gets its whole text, the room left over is shared.
  row.resize(title->sizeHint().width() + wanted + layout->spacing() + 4, 40);
  ASSERT_TRUE(qvtest::showWindow(&row));
  EXPECT_GE(line->width(), wanted);
  // Less room: the row still fits, the caption is cut.
  row.resize(wanted / 2, 40);
  EXPECT_TRUE(qvtest::waitUntil([&] { return line->width() < wanted; }));
}

}  // namespace text_kit_test
