// The new-canvas page over a real project store: what it opens with, the size fields as the user types,
// the palette options with a catalogue palette, closing without creating, one project for a double
// create, a failed creation, the preview's place, and the page fading in over the gallery.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QVariantAnimation>

#include "app/src/app/screen_builders.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/page_stack_view.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/gallery/gallery_screen.h"
#include "app/src/screens/kit_choice/canvas_option.h"
#include "app/src/screens/new_canvas/canvas_form_column.h"
#include "app/src/screens/new_canvas/canvas_preview.h"
#include "app/src/screens/new_canvas/new_canvas_dialog.h"
#include "app/src/screens/new_canvas/new_canvas_screen.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "design/src/qv_media_query.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_text_field.h"

namespace quorvel {
namespace new_canvas_screen_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

// QRect's right() and bottom() are the last pixels inside it, hence the <= in both loops; that
// visits exactly width × height pixels, the divisor. The area must not be empty and must lie
// inside the image. The result is on QColor's lightness scale of 0 to 255.
double meanLightness(const QImage& image, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) sum += image.pixelColor(x, y).lightness();
  }
  return sum / (double(area.width()) * area.height());
}

class NewCanvasPage : public test::LibraryPagesTest {
 protected:
  NewCanvasScreen* showPage(QMap<QString, QString> query = {}, QSize size = {1366, 1024}) {
    // A container that is already running is kept. A test can therefore start one with its own
    // repository first, or show several pages in turn over the same store.
    if (!container) startContainer();
    return show(new NewCanvasScreen(*container, query), size);
  }
  static QLineEdit* input(QWidget* page, const QString& key) {
    // The line edit carries the field's key with "-input" added, while the bare key finds the
    // QvTextField around it, which holds the error text.
    return qvtest::findByKey<QLineEdit>(page, key + u"-input"_s);
  }
  static CanvasOption* option(QWidget* page, const QString& key) { return qvtest::findByKey<CanvasOption>(page, key); }
  // Types text into the line edit as keys, one character at a time.
  static void type(QLineEdit* field, const QString& text) {
    // With a Tab reason QLineEdit would select its text and the first key would replace it. This
    // reason leaves cursor and selection alone, so the text goes in where the cursor is.
    field->setFocus(Qt::OtherFocusReason);
    // The form sees every intermediate text, as it does with a real user: "600" arrives as 6, 60
    // and 600. Each key carries one UTF-16 unit, so a character that needs two would be split.
    for (const QChar ch : text) qvtest::pressKey(field, Qt::Key_unknown, Qt::NoModifier, QString(ch));
  }
  // Deletes all of the field's text in one edit, as selecting it and pressing Backspace does.
  static void clear(QLineEdit* field) {
    field->setFocus(Qt::OtherFocusReason);
    // Deleting one character at a time would pass through a valid size: "32" becomes "3", which a
    // locked form would also apply to the other side. One edit goes straight to the empty text.
    field->selectAll();
    qvtest::pressKey(field, Qt::Key_Backspace);
  }
  // Reads the repository itself, not the provider behind the gallery, so it counts what was really
  // stored.
  std::size_t storedProjects() { return test::await(repository->list()).size(); }
};

TEST_F(NewCanvasPage, OpensWithTheDefaultForm) {
  NewCanvasScreen* page = showPage();
  test::saveShot(page, u"new_canvas_default.png"_s);
  EXPECT_EQ(input(page, u"nc-name"_s)->text(), u"nhan_vat_moi"_s);
  EXPECT_TRUE(option(page, u"kind-animation"_s)->isOptionSelected());
  EXPECT_FALSE(option(page, u"kind-sprite"_s)->isOptionSelected());
  EXPECT_TRUE(option(page, u"preset-32"_s)->isOptionSelected());
  EXPECT_EQ(input(page, u"nc-w"_s)->text(), u"32"_s);
  EXPECT_EQ(input(page, u"nc-h"_s)->text(), u"32"_s);
  EXPECT_TRUE(qvtest::findByKey<QvIconButton>(page, u"nc-lock"_s)->isActive());
  EXPECT_TRUE(option(page, u"palette-sweetie"_s)->isOptionSelected());
  // The custom option is absent, not merely unselected, when no catalogue palette was asked for.
  EXPECT_EQ(option(page, u"palette-custom"_s), nullptr);
  EXPECT_EQ(page->dialog()->footerText()->text(), u"Lưu trong Tài liệu › Quorvel"_s);
  EXPECT_TRUE(qvtest::findByKey<QvButton>(page, ScreenIds::navKey(ScreenIds::kMain))->isTapEnabled());
  // The zoom comes from the longer side: 640 / 32 = 20.
  EXPECT_EQ(page->dialog()->preview()->factValues(),
            QStringList({u"32 × 32 px"_s, u"20×"_s, u"Sweetie 16"_s, u"trong suốt"_s}));
}

// Clamping happens on each key, not when the field loses focus. Typing 600 passes through 6 and
// 60, and only the third digit exceeds the limit and rewrites the text to 512.
TEST_F(NewCanvasPage, SizeFieldsHoldAtMostThreeDigitsAndClampAsTyped) {
  NewCanvasScreen* page = showPage();
  QLineEdit* width = input(page, u"nc-w"_s);
  QLineEdit* height = input(page, u"nc-h"_s);

  clear(width);
  EXPECT_EQ(width->text(), u""_s);
  EXPECT_EQ(page->form().width(), 32) << "an emptied field keeps the last size";
  type(width, u"600"_s);
  EXPECT_EQ(width->text(), u"512"_s);
  // The rewrite must leave the cursor at the end, or the next key would land in the middle of the
  // new number.
  EXPECT_EQ(width->cursorPosition(), 3);
  type(width, u"9"_s);
  EXPECT_EQ(width->text(), u"512"_s) << "no fourth digit";
  EXPECT_EQ(page->form().width(), 512);
  EXPECT_EQ(height->text(), u"512"_s) << "the locked ratio rewrites the other field";

  clear(width);
  // Zero is raised to 1 as soon as it is typed, so the form does not hold an empty side even
  // between two keys.
  type(width, u"0"_s);
  EXPECT_EQ(width->text(), u"1"_s);
  EXPECT_EQ(page->form().width(), 1);
  type(width, u"x"_s);
  EXPECT_EQ(width->text(), u"1"_s) << "only digits";
}

TEST_F(NewCanvasPage, LockedRatioRewritesOnlyTheOtherField) {
  NewCanvasScreen* page = showPage();
  QLineEdit* width = input(page, u"nc-w"_s);
  QLineEdit* height = input(page, u"nc-h"_s);
  // The page opens square and locked. Unlocking first is the way to 32 × 16, since a locked height
  // of 16 would pull the width along.
  qvtest::click(qvtest::findByKey(page, u"nc-lock"_s));
  ASSERT_FALSE(page->form().lockRatio());
  clear(height);
  type(height, u"16"_s);
  EXPECT_EQ(width->text(), u"32"_s) << "unlocked: the other side stays";
  qvtest::click(qvtest::findByKey(page, u"nc-lock"_s));
  ASSERT_TRUE(page->form().lockRatio());

  // 32 × 16 locked: a width of 25 asks for 12.5, which rounds away from zero.
  clear(width);
  // By the form's rule the first digit already counts: 2 gives 2 × 1, which is still 2 : 1, and
  // then 25 asks for 12.5 and gives 13. A first digit of 1 would give 1 × 1 and lose the ratio.
  type(width, u"25"_s);
  EXPECT_EQ(width->text(), u"25"_s);
  EXPECT_EQ(height->text(), u"13"_s);
  EXPECT_EQ(page->form().width(), 25);
  EXPECT_EQ(page->form().height(), 13);

  // A preset rewrites both fields, also the one being typed in.
  ASSERT_TRUE(width->hasFocus());
  qvtest::click(option(page, u"preset-128"_s));
  EXPECT_EQ(width->text(), u"128"_s);
  EXPECT_EQ(height->text(), u"128"_s);
  EXPECT_TRUE(option(page, u"preset-128"_s)->isOptionSelected());
}

// Choosing one of the four fixed palettes detaches the catalogue palette from the form, yet its
// option has to stay on the page so it can be taken again. The same widget pointer is used
// throughout, so the option must also survive these changes.
TEST_F(NewCanvasPage, CatalogPaletteIsAFifthOptionThatCanBeLeftAndTakenAgain) {
  NewCanvasScreen* page = showPage({{u"palette"_s, u"hoang-hon-8"_s}, {u"name"_s, u"troi_chieu"_s}});
  test::saveShot(page, u"new_canvas_catalogue.png"_s);
  CanvasOption* custom = option(page, u"palette-custom"_s);
  ASSERT_TRUE(custom);
  EXPECT_TRUE(custom->isOptionSelected());
  EXPECT_FALSE(option(page, u"palette-sweetie"_s)->isOptionSelected());
  EXPECT_EQ(custom->semanticLabel(), u"Hoàng hôn 8, 8 màu"_s);
  EXPECT_EQ(input(page, u"nc-name"_s)->text(), u"troi_chieu"_s);

  qvtest::click(option(page, u"palette-free"_s));
  EXPECT_TRUE(custom->isVisible());
  EXPECT_FALSE(custom->isOptionSelected());
  EXPECT_TRUE(option(page, u"palette-free"_s)->isOptionSelected());
  EXPECT_EQ(page->dialog()->preview()->note(), u"Không khoá bảng màu: vẽ màu RGBA tự do."_s);
  // The option, the preview and the request must agree: free colour turns indexing off, and taking
  // the catalogue palette again turns it back on.
  EXPECT_FALSE(page->form().toSpec().indexed);

  qvtest::click(custom);
  EXPECT_TRUE(custom->isOptionSelected());
  EXPECT_FALSE(option(page, u"palette-free"_s)->isOptionSelected());
  EXPECT_EQ(page->dialog()->preview()->factValues()[2], u"Hoàng hôn 8"_s);
  EXPECT_TRUE(page->form().toSpec().indexed);

  // An id the catalogue does not know is no error; the page opens as if no palette had been given.
  NewCanvasScreen* unknown = showPage({{u"palette"_s, u"no-such-palette"_s}});
  EXPECT_EQ(option(unknown, u"palette-custom"_s), nullptr);
  EXPECT_TRUE(option(unknown, u"palette-sweetie"_s)->isOptionSelected());
}

TEST_F(NewCanvasPage, EveryWayOutGoesToTheGalleryWithoutCreating) {
  struct Case {
    const char* what;
    std::function<void(NewCanvasScreen*)> leave;
  };
  // Escape is tried from the dialog and from inside the name field, because a focused line edit
  // gets the key first and has to let it through. The point (4, 4) lies in the margin that the
  // dialog leaves around itself at this window size.
  const Case cases[] = {
      {"Escape", [](NewCanvasScreen* page) { qvtest::pressKey(page->dialog(), Qt::Key_Escape); }},
      {"Escape in the name field", [](NewCanvasScreen* page) { qvtest::pressKey(input(page, u"nc-name"_s), Qt::Key_Escape); }},
      {"backdrop", [](NewCanvasScreen* page) { qvtest::click(page, QPoint(4, 4)); }},
      {"Đóng", [](NewCanvasScreen* page) { qvtest::click(qvtest::findByKey(page, ScreenIds::navKey(ScreenIds::kGallery))); }},
      {"Huỷ", [](NewCanvasScreen* page) { qvtest::click(qvtest::findByKey(page, u"nc-cancel"_s)); }},
  };
  // Started here because the loop uses the router before it shows the first page. All five cases
  // share this store, so the single count at the end covers each of them.
  startContainer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The router records every move, so the previous case's entry has to go before this one is
    // compared.
    router->gone.clear();
    NewCanvasScreen* page = showPage();
    c.leave(page);
    drainEvents();
    EXPECT_EQ(router->gone, QStringList({Locations::gallery()}));
  }
  EXPECT_EQ(storedProjects(), 0u);
}

// Tab goes from control to control in the dialog, the name field right after ✕: every stop shows its
// focus (a tap area's ring, a text field's focused look) and acts on Space or Enter; the scroll area
// and the dialog itself are no stops of their own.
TEST_F(NewCanvasPage, EveryTabStopShowsItsFocusAndActs) {
  NewCanvasScreen* page = showPage();
  QWidget* close = qvtest::findByKey(page, ScreenIds::navKey(ScreenIds::kGallery));
  ASSERT_TRUE(close);
  std::vector<QString> names;
  // Faults are gathered instead of asserted inside the walk, so one run lists every bad stop.
  std::vector<std::string> faults;
  const std::vector<QWidget*> stops = qvtest::walkTabs(close, [&](QWidget* stop) {
    if (auto* area = qobject_cast<QvTapArea*>(stop)) {
      names.push_back(area->semanticLabel());
      if (!area->focusRingVisible()) faults.push_back("no ring on " + area->semanticLabel().toStdString());
      return;
    }
    QvTextField* field = nullptr;
    // Focus sits on the inner line edit, but the focused look belongs to the QvTextField around
    // it. The loop climbs the parents until it finds one and ends with null at the top, which
    // counts as a fault.
    for (QWidget* up = stop; up && !field; up = up->parentWidget()) field = qobject_cast<QvTextField*>(up);
    names.push_back(stop->objectName());
    if (!field) faults.push_back(std::string("a stop showing no focus: ") + stop->metaObject()->className());
    else if (!field->isFocused()) faults.push_back("unfocused look on " + stop->objectName().toStdString());
  });
  EXPECT_EQ(faults, std::vector<std::string>{});
  // Guards the indexing below. The order matters as much as the set: ✕ comes first, the name next
  // and the create button last.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[0], u"Đóng"_s);
  EXPECT_EQ(names[1], u"nc-name-input"_s);
  EXPECT_EQ(names.back(), u"Tạo canvas"_s);

  // Acting: Space on the option after the name field chooses it; Space on ✕ leaves for the gallery.
  auto* sprite = option(page, u"kind-sprite"_s);
  ASSERT_TRUE(sprite);
  ASSERT_TRUE(std::find(stops.begin(), stops.end(), sprite) != stops.end());
  sprite->setFocus(Qt::TabFocusReason);
  qvtest::pressKey(page, Qt::Key_Space, Qt::NoModifier, u" "_s);
  EXPECT_TRUE(option(page, u"kind-sprite"_s)->isOptionSelected());
  close->setFocus(Qt::TabFocusReason);
  // Return here, after Space above, so both activation keys are tried.
  qvtest::pressKey(page, Qt::Key_Return);
  drainEvents();
  EXPECT_EQ(router->gone, QStringList({Locations::gallery()}));
}

// Creation is asynchronous, so the second click and the Return arrive while the first request is
// still running; the busy state has to stop both. The sign of success is one stored project, one
// navigation, and the id of that project in the route.
TEST_F(NewCanvasPage, DoubleCreateMakesOneProjectAndOpensIt) {
  NewCanvasScreen* page = showPage({{u"kind"_s, u"tileset"_s}, {u"size"_s, u"128"_s}});
  // The gallery under the form holds the project list.
  ASSERT_TRUE(waitUntil([&] { return container->read(projectsProvider).state().isData(); }));
  auto* create = qvtest::findByKey<QvButton>(page, ScreenIds::navKey(ScreenIds::kMain));
  qvtest::click(create);
  qvtest::click(create);
  EXPECT_TRUE(page->busy());
  EXPECT_FALSE(create->isTapEnabled());
  qvtest::pressKey(input(page, u"nc-name"_s), Qt::Key_Return);  // a submit while busy is ignored too
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  // Gives a second creation that slipped through time to show itself before the projects are
  // counted.
  drainEvents();
  const std::vector<ProjectSummary> stored = test::await(repository->list());
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(router->gone, QStringList({Locations::editorLoading(stored[0].id())}));
  EXPECT_EQ(stored[0].name(), u"tileset_moi"_s);
  EXPECT_EQ(stored[0].kind(), ProjectKind::tileset);
  EXPECT_EQ(stored[0].width(), 128);
  // The list was already loaded before the first click, so finding the project at its front shows
  // that creating it updated the provider's state.
  const AsyncValue<std::vector<ProjectSummary>>& listed = container->read(projectsProvider).state();
  ASSERT_TRUE(listed.value());
  EXPECT_EQ(listed.value()->front().id(), stored[0].id()) << "the list has the new project first";
}

TEST_F(NewCanvasPage, InvalidNameBlocksCreation) {
  NewCanvasScreen* page = showPage();
  QLineEdit* name = input(page, u"nc-name"_s);
  name->selectAll();
  // The field takes all 65 characters and does not cut at 64; the error depends on that. The text
  // before the last key, 64 long, is still valid.
  type(name, QString(65, u'a'));
  auto* field = qvtest::findByKey<QvTextField>(page, u"nc-name"_s);
  EXPECT_EQ(field->errorText(), u"Tối đa 64 ký tự"_s);
  auto* create = qvtest::findByKey<QvButton>(page, ScreenIds::navKey(ScreenIds::kMain));
  EXPECT_FALSE(create->isTapEnabled());
  // The button and Return in the name field are separate ways to submit, so each has to be blocked
  // by itself. Draining the events afterwards would let a creation that wrongly started become
  // visible.
  qvtest::click(create);
  qvtest::pressKey(name, Qt::Key_Return);
  drainEvents();
  EXPECT_FALSE(page->busy());
  EXPECT_TRUE(router->gone.isEmpty());
}

TEST_F(NewCanvasPage, FailedCreationStaysOnThePageWithItsText) {
  // Must come before showPage, which would otherwise start a container with the default
  // repository.
  startContainer(std::make_shared<test::ScriptedProjects>());  // creates nothing
  NewCanvasScreen* page = showPage();
  auto* create = qvtest::findByKey<QvButton>(page, ScreenIds::navKey(ScreenIds::kMain));
  qvtest::click(create);
  // The click sets the busy state at once, so this wait cannot end before the attempt has begun;
  // it ends when the failure has been handled.
  ASSERT_TRUE(waitUntil([&] { return !page->busy(); }));
  // The footer joins a fixed lead-in with the message of the repository's error, here the one the
  // scripted projects give.
  EXPECT_EQ(page->dialog()->footerText()->text(), u"Không tạo được dự án: not used by the start-up screens"_s);
  EXPECT_TRUE(create->isTapEnabled()) << "the user can try again";
  EXPECT_TRUE(router->gone.isEmpty());
  EXPECT_EQ(page->form().name(), u"nhan_vat_moi"_s);
  test::saveShot(page, u"new_canvas_failed.png"_s);
}

TEST_F(NewCanvasPage, CustomFocusesTheWidthField) {
  NewCanvasScreen* page = showPage({{u"custom"_s, u"1"_s}});
  // The form ignores the custom entry of the query; its effect is on the page alone. The focus is
  // waited for because it may come only after the page is shown.
  ASSERT_TRUE(waitUntil([&] { return input(page, u"nc-w"_s)->hasFocus(); }));
}

// The threshold applies to the dialog's width, not the window's: a window of 871 gives 839 and
// stacks the preview, one of 872 gives 840 and puts it beside the form. A compact window drops the
// margin of 32 altogether.
TEST_F(NewCanvasPage, PreviewGoesBesideTheFormFrom840Wide) {
  // The dialog is the window less 32.
  NewCanvasScreen* narrow = showPage({}, {839 + 32, 900});
  EXPECT_EQ(narrow->dialog()->width(), 839);
  EXPECT_FALSE(narrow->dialog()->previewBeside());
  NewCanvasScreen* wide = showPage({}, {840 + 32, 900});
  EXPECT_EQ(wide->dialog()->width(), 840);
  EXPECT_TRUE(wide->dialog()->previewBeside());
  EXPECT_EQ(wide->dialog()->preview()->width(), NewCanvasDialog::kPreviewWidth);
  NewCanvasScreen* phone = showPage({}, {390, 844});
  EXPECT_EQ(phone->dialog()->geometry(), phone->rect()) << "a compact window gets the whole page";
  test::saveShot(phone, u"new_canvas_compact.png"_s);
}

TEST_F(NewCanvasPage, AVerticalHingeSplitsTheWholePageAndLettingGoGivesTheBoxBack) {
  startContainer();
  auto* page = new NewCanvasScreen(*container, {});
  // Set before the page is shown, so its first layout already knows the hinge. showPage creates
  // and shows in one step and leaves no room for this. The hinge covers x from 690 to 710 over the
  // full height of 900.
  QvMediaQuery::attach(page)->setDisplayFeatures(
      {{QRectF(690, 0, 20, 900), QvDisplayFeature::Type::hinge, QvDisplayFeature::State::halfOpened}});
  show(page, {1400, 900});
  NewCanvasDialog* dialog = page->dialog();
  ASSERT_TRUE(dialog->hingeSplit());
  EXPECT_EQ(dialog->geometry(), page->rect()) << "a full-page surface";
  // Maps the edge just past the widget's last pixel into the dialog. Because the dialog fills the
  // page, these values can be compared with the hinge's own coordinates: the form must end by 678
  // and the preview start at 722 or later.
  const auto rightOf = [&](QWidget* w) { return w->mapTo(dialog, QPoint(w->width(), 0)).x(); };
  const auto leftOf = [&](QWidget* w) { return w->mapTo(dialog, QPoint(0, 0)).x(); };
  EXPECT_LE(rightOf(dialog->formColumn()), 690 - 12) << "the form keeps 12 free before the hinge";
  EXPECT_GE(leftOf(dialog->preview()), 710 + 12) << "the preview keeps 12 free after it";
  QWidget* footer = dialog->createButton()->parentWidget();
  EXPECT_GE(leftOf(footer), 710) << "the footer sits under the preview";
  EXPECT_GT(footer->mapTo(dialog, QPoint(0, 0)).y(), dialog->preview()->mapTo(dialog, QPoint(0, 0)).y());
  test::saveShot(page, u"new_canvas_hinge.png"_s);

  // Typing still reaches the form on its side.
  clear(input(page, u"nc-w"_s));
  type(input(page, u"nc-w"_s), u"48"_s);
  EXPECT_EQ(page->form().width(), 48);

  // An empty list is what the page gets when the hinge is gone. The dialog must rebuild its
  // ordinary layout from the split one, with the preview at its fixed width and neither the form
  // nor the create button left hidden.
  QvMediaQuery::attach(page)->setDisplayFeatures({});
  drainEvents();
  EXPECT_FALSE(dialog->hingeSplit());
  EXPECT_NE(dialog->geometry(), page->rect()) << "the box again";
  EXPECT_TRUE(dialog->previewBeside());
  EXPECT_EQ(dialog->preview()->width(), NewCanvasDialog::kPreviewWidth);
  EXPECT_TRUE(dialog->formColumn()->isVisible());
  EXPECT_TRUE(dialog->createButton()->isVisible());
  test::saveShot(page, u"new_canvas_after_hinge.png"_s);
}

TEST_F(NewCanvasPage, FooterTextStopsAtTwoLinesAndThePictureIsAnImage) {
  startContainer(std::make_shared<test::ScriptedProjects>());
  NewCanvasScreen* page = showPage({}, {700, 900});
  QvStyledText* footer = page->dialog()->footerText();
  // Measured while the short default text is still in place; after setText there would be no
  // single line to compare with.
  const int oneLine = footer->heightForWidth(footer->width());
  // About 480 characters, far more than two lines hold at this width, so the height can equal two
  // lines only if the text is cut off there. An error message of any length therefore cannot push
  // the create button away.
  footer->setText(QString(u"đĩa đầy "_s).repeated(60));
  EXPECT_EQ(footer->heightForWidth(footer->width()), 2 * oneLine);
  EXPECT_TRUE(page->dialog()->createButton()->isVisible());

  QWidget* picture = qvtest::findByKey(page, u"nc-preview"_s);
  ASSERT_TRUE(picture);
  // Qt owns the returned interface, so the test does not delete it. The result is null when a
  // widget has none, hence the assertion.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picture);
  ASSERT_TRUE(accessible);
  EXPECT_EQ(accessible->role(), QAccessible::Graphic);
  EXPECT_TRUE(accessible->text(QAccessible::Name).startsWith(u"Xem trước canvas "_s));
}

TEST(CanvasPreviewScale, PictureCellsAndZoom) {
  struct Case {
    int width, height;
    QSize picture;
    double cell;
    int zoom;
  };
  // The longer side is drawn at 240: 32 × 16 gives 240 × 120 with cells of 240 / 32 = 7.5. Very
  // long or large canvases meet lower bounds: 512 × 1 would be under one pixel high and gets 4,
  // and its cell of 0.47 becomes 2. Zoom is 640 over the longer side as a whole number, so 640 /
  // 300 = 2.13 gives 2.
  const Case cases[] = {
      {16, 16, {240, 240}, 15, 40}, {512, 1, {240, 4}, 2, 1}, {32, 16, {240, 120}, 7.5, 20},
      {1, 1, {240, 240}, 240, 640}, {300, 200, {240, 160}, 2, 2},
  };
  for (const Case& c : cases) {
    const PreviewScale scale = PreviewScale::of(c.width, c.height);
    EXPECT_EQ(scale.picture, c.picture) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(scale.cell, c.cell) << c.width << "x" << c.height;
    EXPECT_EQ(scale.zoom, c.zoom) << c.width << "x" << c.height;
  }
}

// The page in the application's page stack: it fades in over the gallery, which shows beneath it, and
// going back leaves the gallery as it was, search text included.
TEST_F(NewCanvasPage, FadesInOverTheGalleryWhichKeepsItsSearch) {
  // The projects and the gallery route are in place before the view exists, so the view opens with
  // the gallery on top and projects to search in.
  startContainer();
  createProject(u"knight"_s);
  createProject(u"slime"_s);
  router->go(Locations::gallery());
  PageStackView view(*container, appScreenBuilders(), placeholderPage);
  view.resize(1366, 1024);
  ASSERT_TRUE(qvtest::showWindow(&view));
  auto* gallery = qobject_cast<GalleryScreen*>(view.topPage());
  ASSERT_TRUE(gallery);
  QLineEdit* search = nullptr;
  // The field may appear only after the gallery has finished loading, so the wait looks it up
  // again each time and keeps the pointer for the check at the end.
  ASSERT_TRUE(waitUntil([&] { return (search = qvtest::findByKey<QLineEdit>(gallery, u"gallery-search"_s)); }));
  type(search, u"kni"_s);
  ASSERT_EQ(gallery->search(), u"kni"_s);
  // Lets the filtered list be painted before the reference picture is taken; otherwise the
  // brightness comparison would also measure the change of list.
  drainEvents();
  const QImage galleryAlone = qvtest::grabImage(&view);

  // The fade is held at once: on a loaded machine building and painting the page can take longer than
  // the whole fade.
  router->go(Locations::newCanvas());
  ASSERT_TRUE(view.fade());
  view.fade()->pause();
  drainEvents();
  auto* page = qobject_cast<NewCanvasScreen*>(view.topPage());
  ASSERT_TRUE(page);
  // Checked again because events ran since the pause, and the calls below need a fade that is
  // still there.
  ASSERT_TRUE(view.fade());
  EXPECT_EQ(view.fade()->duration(), PageStackView::kOverlayInMs);
  // Setting the time by hand moves a paused animation to an exact point, so the picture does not
  // depend on how fast the machine is.
  view.fade()->setCurrentTime(PageStackView::kOverlayInMs / 2);
  drainEvents();
  const QImage halfway = qvtest::grabImage(&view);
  halfway.save(QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + u"/new_canvas_fading_in.png"_s);
  // Reaching the full duration also stops the animation, so after the events are drained the page
  // is in its final state.
  view.fade()->setCurrentTime(PageStackView::kOverlayInMs);
  drainEvents();
  const QImage faded = qvtest::grabImage(&view);
  // Left of the dialog the gallery shows through the backdrop: at half the fade it is dimmed about half
  // as much as when the page is fully in.
  const QRect side(0, 200, 150, 600);
  const double alone = meanLightness(galleryAlone, side);
  const double half = meanLightness(halfway, side);
  const double full = meanLightness(faded, side);
  EXPECT_GT(alone, full + 6) << "the backdrop dims the gallery";
  // The tolerance is half the way from the midpoint to either end. With 240 alone and 140 fully
  // dimmed, for example, the halfway picture must lie between 165 and 215, so a fade that jumps to
  // either end fails.
  EXPECT_NEAR(half, (alone + full) / 2, (alone - full) / 4);
  EXPECT_EQ(view.pages().size(), 2);
  EXPECT_EQ(view.pages().front(), gallery);
  test::saveShot(&view, u"new_canvas_over_gallery.png"_s);

  // Leaving runs a fade of its own with its own duration, held and stepped in the same way. The
  // page is gone from the top of the stack only after that fade has reached its end and the events
  // have run.
  qvtest::click(qvtest::findByKey(page, u"nc-cancel"_s));
  ASSERT_TRUE(view.fade());
  view.fade()->pause();
  drainEvents();
  ASSERT_TRUE(view.fade());
  EXPECT_EQ(view.fade()->duration(), PageStackView::kOverlayOutMs);
  view.fade()->setCurrentTime(PageStackView::kOverlayOutMs);
  drainEvents();
  // Compares pointers: a gallery built anew would look alike but would have lost the typed search,
  // and the search pointer used below would no longer belong to it.
  EXPECT_EQ(view.topPage(), gallery) << "the gallery page is the same one";
  EXPECT_EQ(gallery->search(), u"kni"_s);
  EXPECT_EQ(search->text(), u"kni"_s);
}

}  // namespace new_canvas_screen_test
}  // namespace quorvel
