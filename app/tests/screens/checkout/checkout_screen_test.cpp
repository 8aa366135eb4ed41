// The checkout over the seeded back-end, a payment wait finished by hand and real exports in a temporary
// folder: the default licence and price, the demo code typed in lower case, a refused code, one order for
// a double press, the user's tip refused on a paid project and paid on a free one, the package saved as
// exports/<slug>.zip and read back by Python's zipfile, the close after a purchase showing the project as
// owned, a purchase finishing after the page closed, and a failing back-end returning to the form with
// no order. Screenshots go to the build folder.
#include "app/src/screens/checkout/checkout_screen.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include "app/src/async/provider_container.h"
#include "app/src/data/backend_providers.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/routing/router.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/project_page_screen.h"
#include "app/tests/screens/community/community_doubles.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace checkout_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

class CheckoutTest : public test::StorageTest, protected test::CommunityProviders {
 protected:
  void SetUp() override {
    buildContainer({exportSinkProvider.overrideWithValue(std::static_pointer_cast<ExportSink>(std::make_shared<LocalExportSink>(root))),
                    paymentWaitProvider.overrideWithValue(std::static_pointer_cast<PaymentWait>(wait))});
  }
  void TearDown() override {
    delete screen;
    delete page;
    drainEvents();
  }
  CheckoutScreen* open(const QString& id, const QString& license, QSize size = {1366, 1000}) {
    delete screen;
    screen = new CheckoutScreen(*container, id, license);
    screen->resize(size);
    EXPECT_TRUE(qvtest::showWindow(screen));
    drainEvents();
    return screen;
  }
  QString textOf(const QString& key) const {
    if (auto* text = qvtest::findByKey<QvStyledText>(screen, key)) return text->text();
    if (auto* button = qvtest::findByKey<QvButton>(screen, key)) return button->label();
    return QString();
  }
  // The value shown by a key–value row: its texts after the label.
  QString rowValue(const QString& key) const {
    QWidget* row = qvtest::findByKey(screen, key);
    if (!row) return QString();
    const QList<QvStyledText*> texts = row->findChildren<QvStyledText*>();
    return texts.isEmpty() ? QString() : texts.last()->text();
  }
  void clickKey(const QString& key) {
    QWidget* target = qvtest::findByKey(screen, key);
    ASSERT_NE(target, nullptr) << key.toStdString();
    qvtest::click(target);
    drainEvents();
  }
  void typeCode(const QString& code) {
    QLineEdit* editor = screen->view()->codeField()->editor();
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, code);
    drainEvents();
  }
  QString notice() const { return screen->notice().value_or(QString()); }
  // The archive's entries and the README, as read by Python's zipfile.
  QString readBack(const QString& path) {
    QProcess python;
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s,
                  u"import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\nprint('|'.join(z.namelist()))\n"
                  "sys.stdout.write(z.read('README.txt').decode('utf-8'))\n"_s,
                  path});
    EXPECT_TRUE(python.waitForFinished(60000));
    return QString::fromUtf8(python.readAllStandardOutput());
  }

  std::shared_ptr<test::ManualPaymentWait> wait = std::make_shared<test::ManualPaymentWait>();
  CheckoutScreen* screen = nullptr;
  ProjectPageScreen* page = nullptr;
};

TEST_F(CheckoutTest, DemoCodeTakesTheCommercialLicenceFrom149000To134000) {
  open(u"hiep-si"_s, u"com"_s);
  EXPECT_EQ(rowValue(u"checkout-total"_s), u"149.000 ₫"_s);
  EXPECT_EQ(rowValue(u"checkout-discount"_s), u"0 ₫"_s);
  EXPECT_EQ(textOf(u"checkout-code-message"_s), u"Thử mã DEMOQ15"_s);
  typeCode(u"demoq15"_s);
  EXPECT_EQ(screen->view()->codeField()->editor()->text(), u"DEMOQ15"_s);  // capitals as typed
  QTest::keyClick(screen->view()->codeField()->editor(), Qt::Key_Return);
  drainEvents();
  EXPECT_EQ(rowValue(u"checkout-total"_s), u"134.000 ₫"_s);
  EXPECT_EQ(rowValue(u"checkout-discount"_s), u"− 15.000 ₫"_s);
  EXPECT_EQ(textOf(u"checkout-code-message"_s), u"Đã áp dụng DEMOQ15 · giảm 10%"_s);
  EXPECT_EQ(textOf(u"checkout-pay"_s), u"Thanh toán 134.000 ₫"_s);
  EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/checkout_form.png")));
  // A refused code takes the discount away again.
  typeCode(u"SAIMA"_s);
  clickKey(u"checkout-apply"_s);
  EXPECT_EQ(rowValue(u"checkout-total"_s), u"149.000 ₫"_s);
  EXPECT_EQ(textOf(u"checkout-code-message"_s), u"Mã không hợp lệ hoặc đã hết hạn"_s);
}

TEST_F(CheckoutTest, PayingTwiceMakesOneOrderAndSavesThePackage) {
  open(u"hiep-si"_s, u"com"_s);
  typeCode(u"DEMOQ15"_s);
  clickKey(u"checkout-apply"_s);
  clickKey(u"checkout-pay"_s);
  EXPECT_EQ(screen->step(), CheckoutStep::busy);
  EXPECT_EQ(textOf(u"checkout-pay"_s), u"Đang xử lý…"_s);
  clickKey(u"checkout-pay"_s);
  screen->pay();
  EXPECT_EQ(wait->asked, std::vector<int>{CheckoutScreen::kPaymentWaitMs});
  wait->finishAll();
  drainEvents();
  EXPECT_EQ(backend->purchaseCalls, 1);
  ASSERT_EQ(screen->step(), CheckoutStep::done);
  ASSERT_TRUE(screen->order());
  EXPECT_EQ(screen->order()->id, u"QV-20260309-0418"_s);
  EXPECT_EQ(textOf(u"checkout-done"_s),
            u"Gói đã nằm trong “Đã mua & tải” trên mọi thiết bị của bạn. Mã đơn QV-20260309-0418 · 134.000 ₫."_s);
  EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/checkout_done.png")));

  clickKey(u"checkout-zip"_s);
  ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
  const QString name = u"hiep_si_bo_hoat_anh_day_du.zip"_s;
  EXPECT_EQ(notice(), u"Đã lưu "_s + name);
  const QString read = readBack(root + u"/exports/"_s + name);
  EXPECT_TRUE(read.startsWith(u"hiep_si_bo_hoat_anh_day_du_sheet.png|hiep_si_bo_hoat_anh_day_du.json|README.txt\n"_s)) << read.toStdString();
  EXPECT_TRUE(read.contains(u"Giấy phép: Thương mại\nMã đơn: QV-20260309-0418\n"_s)) << read.toStdString();

  // Closing goes back to the project page, which now shows the project as owned.
  clickKey(u"nav-ProjectPage"_s);
  EXPECT_EQ(router->gone.last(), u"/project-page?id=hiep-si"_s);
  page = new ProjectPageScreen(*container, u"hiep-si"_s);
  page->resize(1366, 900);
  ASSERT_TRUE(qvtest::showWindow(page));
  drainEvents();
  auto* buy = qvtest::findByKey<QvButton>(page, u"nav-Checkout"_s);
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->label(), u"Mua thêm giấy phép · 149.000 ₫"_s);
}

TEST_F(CheckoutTest, ATipIsOnlyForFreeProjects) {
  // On a paid project the tip becomes its last licence: an order, never a tip.
  open(u"hiep-si"_s, u"tip"_s);
  EXPECT_EQ(screen->licenseId(), u"com"_s);
  EXPECT_EQ(rowValue(u"checkout-total"_s), u"149.000 ₫"_s);
  // On a free project any licence is a tip of 20.000 ₫, 18.000 ₫ with the code, and no order.
  open(u"slime-4-mau"_s, u"com"_s);
  EXPECT_EQ(screen->licenseId(), u"tip"_s);
  EXPECT_EQ(textOf(u"checkout-item"_s), u"@tacgia_b · ủng hộ tác giả"_s);
  typeCode(u"DEMOQ15"_s);
  clickKey(u"checkout-apply"_s);
  EXPECT_EQ(rowValue(u"checkout-total"_s), u"18.000 ₫"_s);
  clickKey(u"checkout-pay"_s);
  wait->finishAll();
  drainEvents();
  EXPECT_EQ(backend->purchaseCalls, 0);
  EXPECT_EQ(screen->step(), CheckoutStep::done);
  EXPECT_FALSE(screen->order());
  EXPECT_EQ(textOf(u"checkout-done"_s), u"Thanh toán mô phỏng 18.000 ₫."_s);
  clickKey(u"checkout-zip"_s);
  ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
  const QString read = readBack(root + u"/exports/slime_4_bien_the_mau.zip"_s);
  EXPECT_FALSE(read.contains(u"Mã đơn"_s)) << read.toStdString();
}

TEST_F(CheckoutTest, AFailingPurchaseReturnsToTheFormWithNoOrder) {
  backend->failPurchases = true;
  open(u"hiep-si"_s, u"com"_s);
  clickKey(u"checkout-pay"_s);
  wait->finishAll();
  drainEvents();
  EXPECT_EQ(screen->step(), CheckoutStep::form);
  EXPECT_FALSE(screen->order());
  EXPECT_EQ(notice(), CheckoutScreen::kPurchaseFailed);
  auto* banner = qvtest::findByKey<NoticeBanner>(screen, u"checkout-notice"_s);
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(textOf(u"checkout-pay"_s), u"Thanh toán 149.000 ₫"_s);
  // Nothing was recorded: the project is still not owned.
  const std::optional<CommunityProject> project = backend->byId(u"hiep-si"_s).result();
  EXPECT_FALSE(project->owned);
  EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/checkout_failed.png")));
}

TEST_F(CheckoutTest, APurchaseGoesOnAfterThePageClosed) {
  open(u"vat-pham-rpg"_s, u"per"_s);
  clickKey(u"checkout-pay"_s);
  QTest::keyClick(screen, Qt::Key_Escape);
  EXPECT_EQ(router->gone.last(), u"/project-page?id=vat-pham-rpg"_s);
  delete screen;
  screen = nullptr;
  wait->finishAll();
  drainEvents();
  EXPECT_EQ(backend->purchaseCalls, 1);
}

TEST_F(CheckoutTest, UnknownProjectShowsTheHeaderAloneAndNarrowWindowsStack) {
  open(u"khong-co"_s, u"com"_s);
  EXPECT_EQ(qvtest::findByKey(screen, u"checkout-pay"_s), nullptr);
  EXPECT_EQ(textOf(u"checkout-title"_s), u"Thanh toán"_s);
  open(u"hiep-si"_s, u"com"_s, {700, 1000});
  EXPECT_EQ(screen->view()->columns(), CheckoutView::Columns::stacked);
  EXPECT_TRUE(qvtest::saveGrab(screen, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/checkout_narrow.png")));
}

}  // namespace checkout_screen_test
}  // namespace quorvel
