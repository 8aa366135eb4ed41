// The sell form over the seeded back-end: the initial draft's prices, fee and net; the minimum price at
// 9999 and 10000 from the button and Command+Enter alike; a submission replacing the first sample
// listing of the studio; the free form and its options; a failing submission leaving the form with a
// notice; the rows stacking below 560 px. Screenshots go to the build folder.
#include "app/src/screens/sell/sell_screen.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/community/column_flow.h"
#include "app/src/screens/community/community_labels.h"
#include "app/src/screens/sell/sell_view.h"
#include "app/src/screens/studio/studio_screen.h"
#include "app/tests/screens/community/community_doubles.h"
#include "app/tests/support/event_loop.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace sell_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;

// The output folder macro is joined to "/" as adjacent string literals, so the build has to define
// it as a quoted string rather than a bare path.
QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// The container and the seeded back-end come from the CommunityProviders base. The page is a plain
// pointer owned by the fixture, and each test creates it through open().
class SellTest : public ::testing::Test, protected test::CommunityProviders {
 protected:
  void SetUp() override { buildContainer(); }
  // The page is built on the container, so it is deleted here, while the base that holds the
  // container still exists. Deleting a null page does nothing, so a test may end without one.
  void TearDown() override {
    delete screen;
    drainEvents();
  }
  // Overwrites the pointer without deleting an earlier page, so a test that opens a second one has
  // to delete the first itself.
  SellScreen* open(QSize size = {1366, 1000}) {
    screen = new SellScreen(*container);
    screen->resize(size);
    EXPECT_TRUE(qvtest::showWindow(screen));
    drainEvents();
    return screen;
  }
  // Takes the last styled text found under the row as its value, so a row must create its value
  // after its label. A missing row and a row without texts both give an empty string, which makes
  // a comparison fail instead of crashing.
  QString rowValue(const QString& key) const {
    QWidget* row = qvtest::findByKey(screen, key);
    if (!row) return QString();
    const QList<QvStyledText*> texts = row->findChildren<QvStyledText*>();
    return texts.isEmpty() ? QString() : texts.last()->text();
  }
  QvButton* submitButton() const { return qvtest::findByKey<QvButton>(screen, u"sell-submit"_s); }
  // The ASSERT leaves only this helper when the key is missing; the calling test records the
  // failure and goes on.
  void clickKey(const QString& key) {
    QWidget* target = qvtest::findByKey(screen, key);
    ASSERT_NE(target, nullptr) << key.toStdString();
    qvtest::click(target);
    drainEvents();
  }
  // Replaces the content as a user would, by selecting everything, erasing it and typing. With an
  // empty text only the erasing is left, which is how a test clears a field.
  void typePrice(QvTextField* field, const QString& text) {
    QLineEdit* editor = field->editor();
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    drainEvents();
  }
  // Qt reports the Command key as ControlModifier on macOS and the Ctrl key elsewhere, so the same
  // call covers both. The keys go to the personal price's editor, where a user would still be
  // typing.
  void commandEnter() {
    QTest::keyClick(screen->view()->personalField()->editor(), Qt::Key_Return, Qt::ControlModifier);
    drainEvents();
  }

  SellScreen* screen = nullptr;
};

// The fee and net follow the commercial price: 15% of 79000 is 11850, and 79000 − 11850 leaves
// 67150. The preview shows the other, lower price of 25000 behind "từ".
TEST_F(SellTest, TheInitialDraftShowsItsPricesFeeAndNet) {
  open();
  EXPECT_EQ(screen->view()->personalField()->editor()->text(), u"25000"_s);
  EXPECT_EQ(screen->view()->commercialField()->editor()->text(), u"79000"_s);
  auto* preview = qvtest::findByKey<PriceLabel>(screen, u"sell-preview-price"_s);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->text(), u"từ 25.000 ₫"_s);
  EXPECT_EQ(rowValue(u"sell-fee"_s), u"− 11.850 ₫"_s);
  EXPECT_EQ(rowValue(u"sell-net"_s), u"67.150 ₫"_s);
  EXPECT_EQ(qvtest::findByKey(screen, u"sell-price-error"_s), nullptr);
  EXPECT_TRUE(submitButton()->isTapEnabled());
  EXPECT_EQ(screen->view()->scaffold()->layoutShown(), ToolLayout::sideBySide);
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"sell_form.png"_s)));
}

TEST_F(SellTest, APriceBelow10000BlocksSubmittingFromTheButtonAndTheKeys) {
  open();
  typePrice(screen->view()->personalField(), u"9999"_s);
  EXPECT_EQ(screen->draft().personalPriceVnd, 9999);
  auto* error = qvtest::findByKey<QvStyledText>(screen, u"sell-price-error"_s);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->text(), u"Giá tối thiểu 10.000 ₫ mỗi giấy phép"_s);
  EXPECT_FALSE(submitButton()->isTapEnabled());
  // Both routes are tried before the counter is read, so the single zero below proves that neither
  // the disabled button nor the keys reached the back-end.
  qvtest::click(submitButton());
  commandEnter();
  EXPECT_EQ(backend->submitCalls, 0);
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"sell_price_error.png"_s)));

  // The minimum is inclusive: 10000 itself clears the error and enables the button again.
  typePrice(screen->view()->personalField(), u"10000"_s);
  EXPECT_EQ(qvtest::findByKey(screen, u"sell-price-error"_s), nullptr);
  EXPECT_TRUE(submitButton()->isTapEnabled());
  // An emptied field counts as 0; the field keeps what was typed.
  typePrice(screen->view()->commercialField(), QString());
  EXPECT_EQ(screen->draft().commercialPriceVnd, 0);
  // The personal price is a valid 10000 at this point, so the error comes from the commercial
  // field alone: one price below the minimum is enough.
  EXPECT_NE(qvtest::findByKey(screen, u"sell-price-error"_s), nullptr);
  typePrice(screen->view()->commercialField(), u"10000"_s);
  // The earlier attempts left the counter at 0, so the 1 below belongs to this key press and shows
  // that the keys do submit once both prices are valid.
  commandEnter();
  EXPECT_EQ(backend->submitCalls, 1);
  EXPECT_TRUE(screen->sent());
}

TEST_F(SellTest, SubmittingReplacesTheFirstSampleListingOfTheStudio) {
  open();
  clickKey(u"sell-submit"_s);
  EXPECT_TRUE(screen->sent());
  ASSERT_NE(qvtest::findByKey(screen, u"sell-sent"_s), nullptr);
  EXPECT_EQ(submitButton()->label(), u"Đã gửi duyệt"_s);
  EXPECT_FALSE(submitButton()->isTapEnabled());
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"sell_sent.png"_s)));

  // A second page over the same container sees the submission through the shared providers. It is
  // never shown; draining the events is enough for its listings to arrive.
  StudioScreen studio(*container);
  drainEvents();
  // Calling front() on an empty vector is undefined, so the test has to stop here if nothing was
  // loaded.
  ASSERT_FALSE(studio.listings().empty());
  const StudioListing& first = studio.listings().front();
  EXPECT_EQ(first.title, u"Hiệp sĩ đứng thở"_s);
  EXPECT_EQ(first.status, ListingStatus::review);
  // The listing carries the personal price of the initial draft, without the "từ" of the preview.
  EXPECT_EQ(first.price, u"25.000 ₫"_s);
  EXPECT_EQ(first.sales, u"—"_s);
  // The count is checked along with the first entry, since an added listing would also be first
  // but would make the list longer.
  EXPECT_EQ(studio.listings().size(), 4u);

  // Any edit after a submission returns to editing.
  clickKey(u"sell-option-remix"_s);
  EXPECT_FALSE(screen->sent());
  EXPECT_EQ(qvtest::findByKey(screen, u"sell-sent"_s), nullptr);
  EXPECT_TRUE(submitButton()->isTapEnabled());
  EXPECT_EQ(submitButton()->label(), u"Gửi duyệt"_s);
}

TEST_F(SellTest, TheFreeFormHidesPricesAndLetsTipsIn) {
  open();
  clickKey(u"sell-mode-free"_s);
  EXPECT_EQ(screen->draft().mode, ListingMode::free);
  // isVisibleTo asks whether the row would show if the page were shown, so the result does not
  // depend on the window. The price row stays in the tree and is only hidden, while the net row
  // below is gone altogether.
  EXPECT_FALSE(screen->view()->priceRow()->isVisibleTo(screen));
  EXPECT_EQ(qvtest::findByKey(screen, u"sell-net"_s), nullptr);
  ASSERT_NE(qvtest::findByKey(screen, u"sell-free-license"_s), nullptr);
  EXPECT_EQ(qvtest::findByKey<QvStyledText>(screen, u"sell-free-detail"_s)->text(),
            u"Dùng cho mọi mục đích, chỉ cần ghi tên bạn trong credits."_s);
  EXPECT_EQ(qvtest::findByKey<PriceLabel>(screen, u"sell-preview-price"_s)->text(), u"Miễn phí"_s);
  clickKey(u"sell-option-tip"_s);
  EXPECT_TRUE(screen->draft().options.contains(ListingOption::tip));
  clickKey(u"sell-option-remix"_s);
  ASSERT_NE(qvtest::findByKey(screen, u"sell-preview"_s), nullptr);
  bool remixTag = false;
  // The comparison binds tighter than |=, so the flag becomes true if at least one tag of the
  // preview has this text, wherever it stands among the others.
  for (auto* tag : qvtest::findByKey(screen, u"sell-preview"_s)->findChildren<CommunityTag*>()) remixTag |= tag->text() == u"remix được"_s;
  EXPECT_TRUE(remixTag);
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"sell_free.png"_s)));

  // Back to paid: tip stays in the draft but is shown unticked and not pressable.
  clickKey(u"sell-mode-paid"_s);
  // Looked up after the switch back to paid, so the checks read the box as that mode shows it.
  // selected() is optional, and an explicit false means unticked, not without a state.
  auto* tip = qvtest::findByKey<QvTapArea>(screen, u"sell-option-tip"_s);
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->isTapEnabled());
  EXPECT_EQ(tip->selected(), std::optional<bool>(false));
  EXPECT_TRUE(screen->draft().options.contains(ListingOption::tip));
  // "Lưu nháp" shows its notice and changes nothing else.
  const ListingDraft before = screen->draft();
  clickKey(u"sell-draft"_s);
  EXPECT_EQ(screen->notice(), std::optional<QString>(u"Đã lưu nháp trên máy"_s));
  EXPECT_EQ(screen->draft().options, before.options);
}

TEST_F(SellTest, AFailedSubmissionStaysOnTheFormWithANotice) {
  backend->failSubmissions = true;
  open();
  clickKey(u"sell-submit"_s);
  // One call shows that the draft passed the form's own checks and that the failure came from the
  // back-end.
  EXPECT_EQ(backend->submitCalls, 1);
  EXPECT_FALSE(screen->sent());
  ASSERT_TRUE(screen->notice().has_value());
  // Only the fixed start of the notice is compared, which leaves the rest of the text free to
  // vary.
  EXPECT_TRUE(screen->notice()->startsWith(SellScreen::kSubmitFailed));
  EXPECT_TRUE(submitButton()->isTapEnabled());
  EXPECT_EQ(screen->view()->personalField()->editor()->text(), u"25000"_s);
  // The retry uses the same page and the untouched draft, so it succeeds only if the failure left
  // the form ready to submit.
  backend->failSubmissions = false;
  clickKey(u"sell-submit"_s);
  EXPECT_TRUE(screen->sent());
}

TEST_F(SellTest, BelowTheBreakpointTheRowsStack) {
  open({600, 1000});
  ColumnFlow* tiles = screen->view()->projectRow();
  // Confirms first that the narrow arrangement is in force; otherwise the position checks would be
  // testing the wrong layout.
  ASSERT_LT(tiles->width(), ColumnFlow::Rule().wideWidth);
  // Equal x with a growing y for the first two children means that they stand one under the other.
  for (ColumnFlow* flow : {tiles, screen->view()->modeRow(), screen->view()->priceRow(), screen->view()->optionGrid()}) {
    ASSERT_GE(flow->children().size(), 2u);
    EXPECT_EQ(flow->children()[0]->x(), flow->children()[1]->x());
    EXPECT_LT(flow->children()[0]->y(), flow->children()[1]->y());
  }
  EXPECT_TRUE(qvtest::saveGrab(screen, shot(u"sell_narrow.png"_s)));
  delete screen;
  // open() assigns the pointer again at once; the null keeps TearDown from deleting a dead page
  // should anything stop in between.
  screen = nullptr;
  open();
  // The earlier pointer died with the first page, so the row is fetched from the new one.
  tiles = screen->view()->projectRow();
  ASSERT_GE(tiles->width(), ColumnFlow::Rule().wideWidth);
  EXPECT_EQ(tiles->children()[0]->y(), tiles->children()[2]->y());
}

}  // namespace sell_screen_test
}  // namespace quorvel
