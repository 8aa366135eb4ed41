/*
 * Drives segmented controls, sliders and text fields with simulated mouse and keyboard input and
 * checks what they report, paint and expose to accessibility. Each interactive test puts a control
 * into a window of its own, installs callbacks that append to local lists, shows the window and
 * only then sends input or grabs pixels. Segmented control and slider take their value from the
 * owner: a callback reports a wish, and the value changes when the owner passes it back. Without a
 * change callback both count as disabled, and the tests switch between the two states by setting
 * or clearing it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QVBoxLayout>

#include "design/tests/controls/pixel_probe.h"
#include "design/src/qv_colors.h"
#include "design/tests/support/widget_harness.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_text_field.h"

namespace input_controls_test {

std::vector<QvSegment> threeSegments() {
  // The values 1, 2, 4 differ from the indexes 0, 1, 2, so a control reporting the index instead
  // of the value would be caught. Only the last segment has a separate accessible label.
  return {{QVariant(1), QStringLiteral("1×"), {}}, {QVariant(2), QStringLiteral("2×"), {}}, {QVariant(4), QStringLiteral("4×"), QStringLiteral("Phóng bốn lần")}};
}

TEST(Segmented, TappingTheChosenSegmentReportsItAgainAndTheControlKeepsNoState) {
  QWidget window;
  window.resize(320, 80);
  auto* control = new QvSegmented(threeSegments(), QVariant(2), 52, &window);
  control->setGeometry(10, 10, 300, 52);
  std::vector<int> reported;
  control->setOnChanged([&reported](const QVariant& v) { reported.push_back(v.toInt()); });
  ASSERT_TRUE(qvtest::showWindow(&window));

  // The control starts with value 2, so this click already lands on the chosen segment and must
  // still be reported.
  qvtest::click(control->segment(1));
  qvtest::click(control->segment(1));
  qvtest::click(control->segment(2));
  EXPECT_EQ(reported, (std::vector<int>{2, 2, 4}));
  // Nobody passed the new value back: the second segment stays chosen.
  EXPECT_EQ(control->value().toInt(), 2);
  const QImage image = qvtest::grabImage(control);
  const QRect second = control->segment(1)->geometry();
  // Probes 3 px inside the left edge, away from the centred label, where only the fill of the
  // segment is seen.
  EXPECT_TRUE(qvtest::near(image.pixelColor(second.left() + 3, second.center().y()), QColor(QvColors::border)));
  const QRect third = control->segment(2)->geometry();
  EXPECT_FALSE(qvtest::near(image.pixelColor(third.left() + 3, third.center().y()), QColor(QvColors::border)));
  // The track: inset fill and border line, 3 px around the segments.
  EXPECT_TRUE(qvtest::near(image.pixelColor(1, 26), QColor(QvColors::inset)));
  EXPECT_TRUE(qvtest::near(image.pixelColor(0, 26), QColor(QvColors::border)));
  EXPECT_EQ(second.top(), 3);
  // 52 px of control height less 3 px above and below.
  EXPECT_EQ(second.height(), 46);

  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control->segment(2));
  // The accessible label replaces the visible text 4× when one is given.
  EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Phóng bốn lần"));
  // The last click was on this segment, yet it is not selected, because accessibility follows the
  // value of the control and not the click.
  EXPECT_FALSE(node->state().selected);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(control->segment(1))->state().selected);
}

TEST(Segmented, WithoutOnChangedNothingReactsAndEmptyLabelsShareTheWidth) {
  QWidget window;
  window.resize(320, 80);
  std::vector<QvSegment> empty = {{QVariant(true), {}, QStringLiteral("Bật")}, {QVariant(false), {}, QStringLiteral("Tắt")}};
  auto* control = new QvSegmented(empty, QVariant(false), 44, &window);
  // An odd width on purpose: 301 − 2 × 3 = 295 px for two segments, so the first gets 148 and the
  // second 147, with no pixel lost.
  control->setGeometry(10, 10, 301, 44);
  ASSERT_TRUE(qvtest::showWindow(&window));
  EXPECT_EQ(control->segment(0)->width(), 148);
  EXPECT_EQ(control->segment(1)->width(), 147);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(control->segment(i)->isTapEnabled());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(control->segment(i))->state().disabled);
  }
  qvtest::moveMouse(control->segment(0), QPoint(20, 10));
  // Checked while no callback is set: the pointer is over the segment, but a disabled one must not
  // count as hovered.
  EXPECT_FALSE(control->segment(0)->interaction().hovered);
  std::vector<bool> seen;
  // Setting the callback on the control already shown is enough to make it live; the click below
  // is reported.
  control->setOnChanged([&seen](const QVariant& v) { seen.push_back(v.toBool()); });
  qvtest::click(control->segment(0));
  EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST(Slider, ReportsOnlyWholeStepsAndShowsTheClampedThumb) {
  QWidget window;
  window.resize(260, 100);
  auto* slider = new QvSlider(QStringLiteral("Độ mờ"), 0.5, 0, 1, 20,
                              [](double v) { return QString::number(v * 100, 'f', 0) + QLatin1Char('%'); }, &window);
  slider->setGeometry(10, 10, 238, 70);  // a 220 px track between the 9 px ends
  std::vector<double> reported;
  // The owner's part of the contract: the reported value goes back into the slider. The key
  // presses further down rely on it, each starting from the value the last one left.
  slider->setOnChanged([&](double v) {
    reported.push_back(v);
    slider->setValue(v);
  });
  ASSERT_TRUE(qvtest::showWindow(&window));
  QWidget* track = slider->track();
  EXPECT_EQ(track->height(), 44);
  // Positions map to (x − 9) / 220. 20 gives 0.05, 64 gives 0.25 and 130 gives 0.55, while 177
  // gives 0.764, which lies between steps and has to snap to 0.75.
  for (int x : {9, 20, 64, 130, 177, 229}) qvtest::click(track, QPoint(x, 22));
  // Fatal, because back() below must not be called on an empty list.
  ASSERT_FALSE(reported.empty());
  for (double v : reported) {
    const double steps = v / 0.05;
    // Compared with a tolerance, since 0.05 has no exact binary form and the division may miss the
    // whole number slightly.
    EXPECT_NEAR(steps, std::round(steps), 1e-9) << v;
  }
  EXPECT_DOUBLE_EQ(reported.back(), 1.0);
  // Table of fractions to reported values.
  struct Case {
    double fraction;
    double value;
  };
  // With 20 divisions 0.024 is 0.48 steps and rounds to 0, 0.026 is 0.52 steps and rounds to 0.05,
  // 0.99 is 19.8 steps and rounds to 1. 1.5 lies past the end and is clamped.
  for (const Case& c : {Case{0.0, 0.0}, Case{0.024, 0.0}, Case{0.026, 0.05}, Case{0.5, 0.5}, Case{0.99, 1.0}, Case{1.5, 1.0}}) {
    EXPECT_DOUBLE_EQ(slider->valueAtFraction(c.fraction), c.value) << c.fraction;
  }
  // Keyboard steps by one division.
  track->setFocus(Qt::TabFocusReason);
  slider->setValue(0.5);
  // Cleared after the value is reset, so the count below covers the key presses alone.
  reported.clear();
  qvtest::pressKey(track, Qt::Key_Right);
  qvtest::pressKey(track, Qt::Key_Right);
  qvtest::pressKey(track, Qt::Key_Left);
  EXPECT_EQ(reported.size(), 3u);
  // 0.5 goes to 0.55, 0.6 and back to 0.55.
  EXPECT_NEAR(slider->value(), 0.55, 1e-12);
  EXPECT_EQ(slider->accessibleValue(), QStringLiteral("Độ mờ 55%"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Value), QStringLiteral("Độ mờ 55%"));
}

TEST(Slider, ValueBeyondMaxPutsTheThumbAtTheEndButShowsItsOwnText) {
  QWidget window;
  window.resize(260, 100);
  auto* slider = new QvSlider(QStringLiteral("Cỡ"), 150, 0, 100, 100, [](double v) { return QString::number(v); }, &window);
  slider->setGeometry(10, 10, 238, 70);
  // An empty callback is enough to enable the slider, so the first grab shows the live colours.
  slider->setOnChanged([](double) {});
  ASSERT_TRUE(qvtest::showWindow(&window));
  // The position is clamped from 1.5 to 1.0, whereas the text keeps the raw 150.
  EXPECT_DOUBLE_EQ(slider->fractionOf(150), 1.0);
  EXPECT_EQ(slider->accessibleValue(), QStringLiteral("Cỡ 150"));
  const QImage image = qvtest::grabImage(slider->track());
  // Thumb centre at the right end of the track (238 − 9), textStrong; the track before it accent.
  EXPECT_TRUE(qvtest::near(image.pixelColor(229, 22), QColor(QvColors::textStrong)));
  // x = 120 is about halfway along the track, well left of the thumb, and so in the active part.
  EXPECT_TRUE(qvtest::near(image.pixelColor(120, 22), QColor(QvColors::accent)));
  // Disabled: border-coloured active part, textDisabled thumb.
  slider->setOnChanged(nullptr);
  const QImage disabled = qvtest::grabImage(slider->track());
  EXPECT_TRUE(qvtest::near(disabled.pixelColor(229, 22), QColor(QvColors::textDisabled)));
  EXPECT_TRUE(qvtest::near(disabled.pixelColor(120, 22), QColor(QvColors::border)));
}

TEST(TextField, ErrorLineWinsOverFocusAndTheGlowStillShows) {
  QWidget window;
  window.resize(320, 160);
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(10, 10, 10, 10);
  auto* field = new QvTextField;
  field->setLabel(QStringLiteral("Tên dự án"));
  field->setHint(QStringLiteral("Nhập tên"));
  field->setFieldKey(QStringLiteral("nc-name"));
  column->addWidget(field);
  column->addStretch(1);
  ASSERT_TRUE(qvtest::showWindow(&window));
  auto* editor = qvtest::findByKey<QLineEdit>(field, QStringLiteral("nc-name"));
  // The key given to the field ends up on the inner editor, so looking it up yields the widget
  // that takes the typing.
  ASSERT_EQ(editor, field->editor());

  // Read from the window: a child's own grab has no background under the translucent glow.
  const auto lineAt = [&] {
    // The geometry is read anew on each call, together with a fresh grab, because focus and error
    // text change between calls.
    const QRect box = field->box()->geometry();
    return qvtest::grabImage(&window).pixelColor(field->mapTo(&window, QPoint(box.center().x(), box.bottom())));
  };
  const auto glowAt = [&] {
    const QRect box = field->box()->geometry();
    // Two pixels above the box, outside its border line and within the 6 px gap below the label.
    return qvtest::grabImage(&window).pixelColor(field->mapTo(&window, QPoint(box.center().x(), box.top() - 2)));
  };
  // The window hands the focus to the editor when it is activated; start without it.
  editor->clearFocus();
  EXPECT_TRUE(qvtest::near(lineAt(), QColor(QvColors::border)));
  editor->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(qvtest::near(lineAt(), QColor(QvColors::accent)));
  // Taken inside the 10 px layout margin, clear of the field. The expected glow is the translucent
  // accent laid over this colour, and the tolerance of 4 absorbs rounding in the blend.
  const QColor background = qvtest::grabImage(&window).pixelColor(2, 2);
  EXPECT_TRUE(qvtest::near(glowAt(), qvtest::over(QvColors::withAlpha(QvColors::accent, QvColors::accentGlowAlpha), background), 4))
      << glowAt().name().toStdString();

  field->setErrorText(QStringLiteral("Tên đã tồn tại"));
  EXPECT_TRUE(qvtest::near(lineAt(), QColor(QvColors::error)));
  EXPECT_TRUE(qvtest::near(glowAt(), qvtest::over(QvColors::withAlpha(QvColors::accent, QvColors::accentGlowAlpha), background), 4));
  // The error text below the box is drawn in the error colour.
  const QImage image = qvtest::grabImage(field);
  // bottom() is the last row inside the box, so after the 4 px gap the text line starts at
  // bottom() + 5. Its height is 12 × 1.3 = 15.6, rounded up to 16.
  const QRect below(0, field->box()->geometry().bottom() + 5, field->width(), 16);
  // Smoothed glyph edges leave few pixels in the pure colour, hence the wide tolerance and the low
  // count.
  EXPECT_GT(qvtest::countNear(image, below, QColor(QvColors::error), 20), 3);
  editor->clearFocus();
  EXPECT_TRUE(qvtest::near(lineAt(), QColor(QvColors::error)));
}

TEST(TextField, HeightsEditsAndSubmit) {
  QvTextField bare;
  EXPECT_EQ(bare.height(), 44);
  QvTextField labelled;
  labelled.setLabel(QStringLiteral("Tên"));
  const int captionLine = static_cast<int>(std::ceil(13 * 1.3));
  // 13 × 1.3 = 16.9 rounds up to 17, so the height is 44 + 17 + 6 = 67. The error line then adds 4
  // + 16 and gives 87. These fields are never shown, so the height has to follow the setters
  // without a layout pass.
  EXPECT_EQ(labelled.height(), 44 + captionLine + 6);
  labelled.setErrorText(QStringLiteral("Sai"));
  EXPECT_EQ(labelled.height(), 44 + captionLine + 6 + 4 + static_cast<int>(std::ceil(12 * 1.3)));

  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* field = new QvTextField;
  column->addWidget(field);
  QStringList changes, submits;
  field->setOnChanged([&](const QString& t) { changes << t; });
  field->setOnSubmitted([&](const QString& t) { submits << t; });
  ASSERT_TRUE(qvtest::showWindow(&window));
  field->editor()->setFocus(Qt::MouseFocusReason);
  // The text is passed along with the key, because a line edit inserts the text of the event and
  // not its key code.
  qvtest::pressKey(&window, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  qvtest::pressKey(&window, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  qvtest::pressKey(&window, Qt::Key_Return);
  // One report for each letter with the whole text so far. Return adds none here and appears only
  // among the submits.
  EXPECT_EQ(changes, (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));
  EXPECT_EQ(submits, QStringList{QStringLiteral("ab")});
}

}  // namespace input_controls_test
