// The settings frame: the sections' keys, its arrangement either side of 1000 px and with a hinge with the
// content width each gives, the entries' navigation (the active one idle, the missing section's one
// notice), Escape and the back control to the desktop editor, and the card and select blocks. Grabs of
// the three arrangements go to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_choice/compact_select.h"
#include "app/src/screens/settings/settings_blocks.h"
#include "app/src/screens/settings/settings_sections.h"
#include "app/src/screens/settings/settings_shell.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/startup_doubles.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_notice_box.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace settings_shell_test {

using namespace Qt::StringLiterals;
using Arrangement = SettingsShell::Arrangement;
using test::drainEvents;

QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// A page body like the devices page's: a heading, a card with an action and a select.
QWidget* sampleContent(int* chosen) {
  // chosen has to outlive the widget: the select writes each pick through it.
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  column->addWidget(new SettingsHeading(u"Thiết bị & đồng bộ"_s, u"3 thiết bị · đồng bộ qua mạng nội bộ"_s));
  // Opens on value 1, "Hút màu", so a pick of value 2 is a real change; 220 is the width the
  // select test measures.
  auto* select = new CompactSelect(1, {{0, u"Bút ↔ Tẩy"_s}, {1, u"Hút màu"_s}, {2, u"Hoàn tác"_s}},
                                   [chosen](const QVariant& value) { *chosen = value.toInt(); }, u"Chạm hai lần"_s, 220);
  select->setObjectName(u"pencil-double-tap"_s);
  auto* action = new QvButton(u"Thêm"_s, QvButtonVariant::secondary, QvButtonSize::small);
  column->addWidget(new SettingsCard({u"Chạm hai lần"_s, action, select, std::nullopt, 12}));
  return content;
}

class SettingsFrame : public ::testing::Test {
 protected:
  // Builds a new window on each call and drops the one before it with its shell, so pointers taken
  // from an earlier show() no longer hold.
  SettingsShell* show(QSize size, const QString& screenId = ScreenIds::kDevices, std::optional<QRectF> hinge = std::nullopt) {
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    if (hinge) {
      // Attached before the shell is made, so that its first arrangement already knows the hinge.
      QvMediaQuery::attach(window.get())->setDisplayFeatures({{*hinge, QvDisplayFeature::Type::hinge, QvDisplayFeature::State::flat}});
    }
    shell = new SettingsShell(router, screenId);
    // widths gathers the content widths the shell reports; the last one is the width in force.
    shell->setContent(sampleContent(&chosen), [this](double width) { widths.push_back(width); });
    layout->addWidget(shell);
    window->resize(size);
    EXPECT_TRUE(qvtest::showWindow(window.get()));
    drainEvents();
    return shell;
  }
  // Searches the navigation as it stands now and gives null when no entry has the key, so a test
  // that resizes the window has to ask again.
  QvTapArea* entry(const QString& key) const { return qvtest::findByKey<QvTapArea>(shell->navigation(), key); }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<QWidget> window;
  SettingsShell* shell = nullptr;
  std::vector<double> widths;
  int chosen = -1;
};

TEST_F(SettingsFrame, SectionKeysFollowTheActivePageAndTheMissingSection) {
  struct Case {
    QString frame;
    QStringList keys;
  };
  // A section that can be opened has a "nav-" key with the name of its screen; the page being
  // shown and the missing section have "settings-" and their label. Moving from the devices page
  // to the tablet settings turns "settings-Thiết bị & đồng bộ" into "nav-Devices" and
  // "nav-TabletSettings" into "settings-Bút & bảng vẽ", while "settings-Hiệu năng" stays.
  const Case cases[] = {
      {ScreenIds::kDevices,
       {u"nav-Pencil"_s, u"nav-TabletSettings"_s, u"nav-Shortcuts"_s, u"settings-Thiết bị & đồng bộ"_s, u"settings-Hiệu năng"_s}},
      {ScreenIds::kTabletSettings,
       {u"nav-Pencil"_s, u"settings-Bút & bảng vẽ"_s, u"nav-Shortcuts"_s, u"nav-Devices"_s, u"settings-Hiệu năng"_s}},
  };
  for (const Case& c : cases) {
    QStringList keys;
    for (const SettingsSection& section : SettingsSections::all()) keys << SettingsSections::keyOf(section, c.frame);
    EXPECT_EQ(keys, c.keys) << c.frame.toStdString();
  }
  EXPECT_EQ(SettingsSections::missingText(SettingsSections::all().back()), u"Hiệu năng: chưa có trong bản này"_s);
}

TEST_F(SettingsFrame, ArrangesAtTheBreakpointsAndTellsTheContentWidth) {
  struct Case {
    int width;
    std::optional<QRectF> hinge;
    Arrangement arrangement;
    double contentWidth;
    const char* shotName;
  };
  // The sidebar leaves 1000 - 220 - 56 = 724 and the top bar 999 - 32 = 967. The hinge covers x
  // 590 to 610, so the part right of it gives 1200 - 610 - 8 - 40 = 542. At 599 the hinge does not
  // split the frame, and the top bar leaves 567.
  const Case cases[] = {
      {1000, std::nullopt, Arrangement::sidebar, 1000 - 220 - 56, "settings_sidebar.png"},
      {999, std::nullopt, Arrangement::topBar, 999 - 32, "settings_top_bar.png"},
      {1200, QRectF(590, 0, 20, 800), Arrangement::hingeSplit, 1200 - 610 - 8 - 40, "settings_hinge.png"},
      {599, QRectF(290, 0, 20, 800), Arrangement::topBar, 599 - 32, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(SettingsShell::arrangementFor(c.hinge.has_value(), c.width), c.arrangement);
    // Widths from the case before would otherwise satisfy the check that the shell reported one.
    widths.clear();
    show({c.width, 800}, ScreenIds::kDevices, c.hinge);
    EXPECT_EQ(shell->arrangementShown(), c.arrangement);
    EXPECT_DOUBLE_EQ(shell->contentWidth(), c.contentWidth);
    ASSERT_FALSE(widths.empty());
    EXPECT_DOUBLE_EQ(widths.back(), c.contentWidth);
    // Both are mapped to the shell, since their own positions are relative to whatever widget
    // holds them.
    const QRect nav(shell->navigation()->mapTo(shell, QPoint(0, 0)), shell->navigation()->size());
    const QRect body(shell->bodyScroll()->mapTo(shell, QPoint(0, 0)), shell->bodyScroll()->size());
    switch (c.arrangement) {
      case Arrangement::sidebar:
        EXPECT_EQ(nav, QRect(0, 0, 220, 800));
        EXPECT_EQ(body.left(), 220);
        break;
      case Arrangement::hingeSplit:
        // Either side of the hinge, 8 px off it.
        EXPECT_EQ(nav.right() + 1, 590 - 8);
        EXPECT_EQ(body.left(), 610 + 8);
        break;
      case Arrangement::topBar:
        EXPECT_EQ(nav.width(), c.width);
        EXPECT_GT(body.top(), nav.top());
        // QRect::bottom() is the last row inside the rectangle, so the body starts one below it,
        // with no gap.
        EXPECT_EQ(body.top(), nav.bottom() + 1);
        break;
    }
    if (c.shotName) {
      EXPECT_TRUE(qvtest::saveGrab(window.get(), shot(QString::fromLatin1(c.shotName))));
    }
  }
}

TEST_F(SettingsFrame, EntriesNavigateAndTheMissingSectionShowsOneNotice) {
  show({1366, 900});
  QvTapArea* active = entry(u"settings-Thiết bị & đồng bộ"_s);
  ASSERT_TRUE(active);
  EXPECT_EQ(active->selected(), std::optional<bool>(true));
  qvtest::click(active);
  EXPECT_TRUE(router->gone.isEmpty()) << "the page shown does nothing when tapped";

  QvTapArea* performance = entry(u"settings-Hiệu năng"_s);
  ASSERT_TRUE(performance);
  qvtest::click(performance);
  // The second tap comes while the first notice is up, which must not put a second box beside it.
  qvtest::click(performance);
  EXPECT_TRUE(router->gone.isEmpty());
  // Counts the boxes in sight across the whole window, not only the one the shell knows of, as a
  // stray second box would not show through notice().
  const auto shownNotices = [&] {
    int shown = 0;
    for (QvNoticeBox* box : window->findChildren<QvNoticeBox*>()) shown += box->isVisible() ? 1 : 0;
    return shown;
  };
  EXPECT_EQ(shownNotices(), 1);
  EXPECT_EQ(shell->notice()->text(), u"Hiệu năng: chưa có trong bản này"_s);
  EXPECT_EQ(shell->notice()->clearTimer()->interval(), 2000);

  // The router only records the routes asked for, so the devices page stays open and these three
  // entries keep their "nav-" keys.
  for (const char* key : {"nav-Pencil", "nav-TabletSettings", "nav-Shortcuts"}) qvtest::click(entry(QString::fromLatin1(key)));
  EXPECT_EQ(router->gone, (QStringList{u"/pencil"_s, u"/tablet-settings"_s, u"/shortcuts"_s}));

  // The chips of a narrow window lead to the same places.
  window->resize(700, 900);
  drainEvents();
  ASSERT_EQ(shell->arrangementShown(), Arrangement::topBar);
  qvtest::click(entry(u"nav-Pencil"_s));
  // The last route before this was "/shortcuts", so a chip that did nothing would fail here.
  EXPECT_EQ(router->gone.back(), u"/pencil"_s);
}

TEST_F(SettingsFrame, EscapeAndTheBackControlGoToTheDesktopEditor) {
  show({1366, 900}, ScreenIds::kTabletSettings);
  EXPECT_EQ(QApplication::focusWidget(), shell) << "the frame holds the keys before anything is clicked";
  qvtest::pressKey(window.get(), Qt::Key_Escape);
  // A held key counts as well: the press and its repeat each ask for the route.
  qvtest::repeatKey(window.get(), Qt::Key_Escape);
  EXPECT_EQ(router->gone, (QStringList{u"/desktop"_s, u"/desktop"_s}));
  qvtest::pressKey(window.get(), Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_EQ(router->gone.size(), 2) << "a modified Escape is not the way back";

  QvTapArea* back = entry(u"nav-Desktop"_s);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->semanticLabel(), u"Về trình vẽ"_s);
  qvtest::click(back);
  EXPECT_EQ(router->gone.back(), u"/desktop"_s);
  EXPECT_EQ(router->gone.size(), 3);
}

TEST_F(SettingsFrame, SelectPicksFromItsMenuAndCardsTakeTheirBorder) {
  show({1366, 900});
  auto* select = qvtest::findByKey<CompactSelect>(shell, u"pencil-double-tap"_s);
  ASSERT_TRUE(select);
  EXPECT_EQ(select->shownLabel(), u"Hút màu"_s);
  EXPECT_EQ(select->field()->semanticLabel(), u"Chạm hai lần"_s);
  EXPECT_EQ(select->size(), QSize(220, 44));
  qvtest::click(select->field());
  // Looked for from the window, as the open menu need not be a child of the select.
  auto* menu = window->findChild<QvOverflowMenu*>();
  ASSERT_TRUE(menu);
  qvtest::click(qvtest::findByKey(menu, u"menu-2"_s));
  EXPECT_EQ(chosen, 2);

  // Without a colour of its own the card takes QvColors::border; the second card shows that a
  // given colour replaces it.
  SettingsCard plain({u"Thẻ"_s, nullptr, new QWidget, std::nullopt, 12});
  EXPECT_EQ(plain.borderColor(), QColor::fromRgba(QvColors::border));
  SettingsCard warned({std::nullopt, nullptr, new QWidget, QColor(0xe5, 0xc0, 0x7b), 12});
  EXPECT_EQ(warned.borderColor(), QColor(0xe5, 0xc0, 0x7b));
}

}  // namespace settings_shell_test
}  // namespace quorvel
