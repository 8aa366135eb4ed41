// The text prompt: trimmed answers, the empty-field and validator errors, and the ways to cancel.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QLineEdit>

#include "app/src/editor/common/ask_text.h"
#include "app/src/editor/common/window_overlay.h"
#include "app/tests/support/event_loop.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace ask_text_test {

using Answer = std::optional<QString>;

// Each test opens the prompt through ask, acts on its widgets, then waits for the future. The
// answer and the removal of the overlay are waited for separately, because the overlay may outlive
// the answer.
class AskTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(800, 600);
    page = new QWidget(&window);
    page->setGeometry(0, 0, 800, 600);
    ASSERT_TRUE(qvtest::showWindow(&window));
  }
  Future<Answer> ask(AskTextOptions options = {}) {
    Future<Answer> answer = askText(page, QStringLiteral("Đổi tên lớp"), std::move(options));
    // Lets the events posted while opening run, so that the field can be found and has the focus.
    QCoreApplication::processEvents();
    return answer;
  }
  QLineEdit* field() { return qvtest::findByKey<QLineEdit>(&window, QStringLiteral("ask-text")); }
  QvTextField* box() { return window.findChild<QvTextField*>(); }
  QvButton* button(const char* key) { return qvtest::findByKey<QvButton>(&window, QLatin1String(key)); }
  // Replaces the whole text at once instead of sending keys, so spaces and tabs reach the field as
  // given.
  void type(const QString& text) {
    field()->setFocus();
    field()->setText(text);
  }
  // The prompt is gone once its overlay has been deleted.
  bool closed() {
    // Qt holds back deleteLater until control returns to the right event loop, so the deletions
    // are delivered here by hand, for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChildren<WindowOverlay*>().isEmpty();
  }

  // Owns the page as its child, so page is a plain pointer that needs no delete.
  QWidget window;
  QWidget* page = nullptr;
};

TEST_F(AskTextTest, ReturnsTheTrimmedTextAndTheValidatorSeesItTrimmed) {
  std::vector<QString> seen;
  AskTextOptions options;
  options.initial = QStringLiteral("Lớp 1");
  options.validate = [&](const QString& text) -> Answer {
    seen.push_back(text);
    return std::nullopt;
  };
  Future<Answer> answer = ask(options);
  ASSERT_TRUE(field());
  EXPECT_EQ(field()->text(), QStringLiteral("Lớp 1"));
  EXPECT_TRUE(field()->hasFocus());
  // No confirm text was given, so this is the default label.
  EXPECT_EQ(button("ask-confirm")->label(), QStringLiteral("Lưu"));
  EXPECT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/ask_text.png")));
  type(QStringLiteral("  Áo giáp \t"));
  qvtest::pressKey(field(), Qt::Key_Return);
  ASSERT_TRUE(test::waitFor(answer));
  EXPECT_EQ(answer.result(), Answer(QStringLiteral("Áo giáp")));
  // A single entry shows that the validator ran once, on confirming, and not on opening or when
  // the text changed. The space inside the name survives the trimming.
  EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("Áo giáp")});
  EXPECT_TRUE(test::waitUntil([&] { return closed(); }));
}

TEST_F(AskTextTest, RefusesAnEmptyEntryOrWhatTheValidatorRejectsAndKeepsTheText) {
  struct Case {
    QString typed;
    bool validator;  // rejects everything with its own text
    QString error;
  };
  // Without a validator, blank text gets the prompt's own error. With one, the validator's message
  // is shown even for an empty entry.
  const Case cases[] = {{QStringLiteral("   "), false, QStringLiteral("Không được để trống")},
                        {QStringLiteral(""), true, QStringLiteral("Tên đã có")},
                        {QStringLiteral(" Lava "), true, QStringLiteral("Tên đã có")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    AskTextOptions options;
    options.confirm = QStringLiteral("Đổi tên");
    if (c.validator) options.validate = [](const QString&) { return Answer(QStringLiteral("Tên đã có")); };
    Future<Answer> answer = ask(options);
    EXPECT_EQ(button("ask-confirm")->label(), QStringLiteral("Đổi tên"));
    type(c.typed);
    qvtest::click(button("ask-confirm"));
    test::drainEvents();
    EXPECT_FALSE(answer.isFinished());
    EXPECT_EQ(box()->errorText(), c.error);
    // Trimming applies to the answer, not to the field: " Lava " keeps its spaces after a refusal.
    EXPECT_EQ(field()->text(), c.typed);
    if (&c == &cases[0]) {
      EXPECT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/ask_text_error.png")));
    }
    qvtest::click(button("ask-cancel"));
    ASSERT_TRUE(test::waitFor(answer));
    // Cancelling gives an empty optional, which is not the same as an empty string.
    EXPECT_EQ(answer.result(), Answer());
    // The next round finds its widgets by key, so the old prompt has to be gone first.
    ASSERT_TRUE(test::waitUntil([&] { return closed(); }));
  }
}

TEST_F(AskTextTest, APressOutsideTheDialogOrEscapeCancels) {
  Future<Answer> outside = ask();
  type(QStringLiteral("Lava"));
  // The corner of the 800 x 600 page lies outside the dialog. The typed text is dropped, not
  // returned.
  qvtest::click(page, {10, 10});
  ASSERT_TRUE(test::waitFor(outside));
  EXPECT_EQ(outside.result(), Answer());
  ASSERT_TRUE(test::waitUntil([&] { return closed(); }));

  Future<Answer> escaped = ask();
  qvtest::pressKey(field(), Qt::Key_Escape);
  ASSERT_TRUE(test::waitFor(escaped));
  EXPECT_EQ(escaped.result(), Answer());
}

// With no page there is nowhere to show a prompt, so the future is already finished on return and
// no events need to run.
TEST(AskTextWithoutWindow, AnswersNothing) {
  Future<Answer> answer = askText(nullptr, QStringLiteral("Tên"));
  ASSERT_TRUE(answer.isFinished());
  EXPECT_EQ(answer.result(), Answer());
}

}  // namespace ask_text_test
}  // namespace quorvel
