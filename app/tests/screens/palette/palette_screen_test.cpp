// The palette page in the library frame over a palette store the test holds back or lets through, real
// exports in a temporary folder and picked files the test hands in: pasted codes, imports of text and
// palette files, edits of built-in palettes stored as copies (also while a slow store is still writing),
// the hex field, ramps up to 256 colours, the canvas lock, failure toasts, and every exported file read
// back by the palette reader. Screenshots go to the build folder.
#include "app/src/screens/palette/palette_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <stdexcept>

#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/palettes/palette_library.h"
#include "app/src/data/palettes/palette_store.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/common/window_overlay.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/router.h"
#include "app/src/screens/kit_palette/palette_card.h"
#include "app/src/screens/kit_palette/palette_swatch.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/palette/hex_field.h"
#include "app/src/screens/palette/palette_view.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/color/color.h"
#include "core/src/io/palette_io.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace palette_screen_test {

using namespace Qt::StringLiterals;
using test::waitUntil;

// Scrolls every scroll area around the widget until it is in view, as a user would before pressing it.
template <class W>
W* reveal(W* widget) {
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(widget, 0, 0);
  }
  QCoreApplication::processEvents();
  return widget;
}

void saveShot(QWidget* widget, const char* name) {
  EXPECT_TRUE(qvtest::saveGrab(widget, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name)));
}

std::vector<std::string> hexOf(const Palette& palette) {
  std::vector<std::string> codes;
  for (Color color : palette.colors()) codes.push_back(Rgba::toHex(color));
  return codes;
}

// The user's palettes, saved when the test lets each save through (at once unless held), or refused.
class HeldPaletteStore : public PaletteStore {
 public:
  Future<std::vector<PalettePtr>> load() override { return readyFuture(saved); }
  Future<void> save(std::vector<PalettePtr> palettes) override {
    if (failing) return failedFuture<void>(std::make_exception_ptr(std::runtime_error("disk full")));
    Promise<void> promise;
    held.emplace_back(promise, std::move(palettes));
    if (!hold) finishAll();
    return promise.future();
  }
  // Lets the oldest held save finish.
  void finishOne() {
    auto [promise, palettes] = held.front();
    held.pop_front();
    saved = palettes;
    ++saves;
    promise.resolve();
  }
  void finishAll() {
    while (!held.empty()) finishOne();
  }
  // Fails the oldest held save, as a disk that refuses the write: the file keeps what it had.
  void failOne() {
    Promise<void> promise = held.front().first;
    held.pop_front();
    promise.reject(std::make_exception_ptr(std::runtime_error("disk full")));
  }
  std::vector<std::string> savedNames() const {
    std::vector<std::string> names;
    for (const PalettePtr& p : saved) names.push_back(p->name());
    return names;
  }

  std::vector<PalettePtr> saved;
  std::deque<std::pair<Promise<void>, std::vector<PalettePtr>>> held;
  bool hold = false;
  bool failing = false;
  int saves = 0;
};

class PaletteScreenTest : public test::StorageTest {
 protected:
  std::shared_ptr<HeldPaletteStore> store = std::make_shared<HeldPaletteStore>();
  std::shared_ptr<LocalExportSink> sink = std::make_shared<LocalExportSink>(root);
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::deque<std::optional<PickedFile>> picks;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  PaletteScreen* screen = nullptr;

  void TearDown() override {
    delete screen;
    test::drainEvents();
  }

  void start(std::vector<PalettePtr> userPalettes = {}) {
    store->saved = std::move(userPalettes);
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        paletteStoreProvider.overrideWithValue(std::static_pointer_cast<PaletteStore>(store)),
        exportSinkProvider.overrideWithValue(std::static_pointer_cast<ExportSink>(sink)),
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router)),
        filePickerProvider.overrideWithValue(FilePicker([this](PickKind) {
          std::optional<PickedFile> next = picks.front();
          picks.pop_front();
          return readyFuture(std::move(next));
        }))});
  }
  void open(QSize size = {1366, 1024}) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new PaletteScreen(*container);
    layout->addWidget(screen);
    ToastHost::install(&window);
    window.resize(size);
    ASSERT_TRUE(qvtest::showWindow(&window));
    ASSERT_TRUE(waitUntil([&] { return library().current() != nullptr; }));
    test::drainEvents();
  }
  EditorController* openEditor(PixelDocumentPtr document) {
    return container->read(editorSessionProvider)->obtain(
        QStringLiteral("p1"),
        [document] { return std::make_unique<EditorController>(document, 0, QStringLiteral("hiep_si")); },
        QStringLiteral("p1"));
  }

  // The window at a desktop size, where the panes stand side by side.
  void resizeToDesktop(const QSize& size) {
    window.resize(size);
    test::drainEvents();
    ASSERT_EQ(screen->view()->arrangement(), PaletteView::Arrangement::sideBySide);
  }
  PaletteLibrary& library() { return container->read(paletteLibraryProvider); }
  PaletteEditPane* edit() { return screen->view()->edit(); }
  PaletteListPane* list() { return screen->view()->list(); }
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  std::vector<std::string> userNames() {
    std::vector<std::string> names;
    for (const PalettePtr& p : *library().current()) {
      if (!PaletteLibrary::isBuiltIn(*p)) names.push_back(p->name());
    }
    return names;
  }
  PaletteCard* card(const std::string& name) {
    for (PaletteCard* c : list()->cards()) {
      if (c->palette()->name() == name) return c;
    }
    return nullptr;
  }
  void choose(const std::string& name) {
    ASSERT_NE(card(name), nullptr) << name;
    qvtest::click(reveal(card(name)));
    test::drainEvents();
  }
  // Presses the slider's track at a fraction of its width, and lets go unless told not to.
  void slide(QvSlider* slider, double fraction, bool letGo = true) {
    QWidget* track = slider->track();
    const QPoint at(int(track->width() * fraction), track->height() / 2);
    qvtest::press(track, at);
    if (letGo) qvtest::release(track, at);
    test::drainEvents();
  }
  // The prompt's text field and its box, while a prompt is open.
  QLineEdit* promptField() { return qvtest::findByKey<QLineEdit>(&window, QStringLiteral("ask-text")); }
  QvTextField* promptBox() {
    for (QvTextField* box : window.findChildren<QvTextField*>()) {
      if (box->editor() == promptField()) return box;
    }
    return nullptr;
  }
  void paste(const QString& text) {
    qvtest::click(list()->pasteButton());
    ASSERT_TRUE(waitUntil([&] { return promptField() != nullptr; }));
    promptField()->setText(text);
    qvtest::click(qvtest::findByKey<QvButton>(&window, QStringLiteral("ask-confirm")));
    test::drainEvents();
  }
  bool promptClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChildren<WindowOverlay*>().isEmpty();
  }
  PalettePtr decodeExport(const QString& fileName, PaletteFormat format) {
    QFile file(sink->folder() + QLatin1Char('/') + fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    const QByteArray bytes = file.readAll();
    return PaletteIO::decode(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())),
                             format, "read");
  }
};

TEST_F(PaletteScreenTest, PastedCodesBecomeAPaletteAndATextWithoutCodesIsRefused) {
  start();
  open();
  EXPECT_EQ(screen->selectedName(), QStringLiteral("Sweetie 16"));
  EXPECT_EQ(screen->shownIndex(), 9);
  ASSERT_EQ(list()->cards().size(), 3u);
  EXPECT_TRUE(card("Sweetie 16")->isOptionSelected());
  EXPECT_EQ(card("PICO-8")->semanticLabel(), QStringLiteral("Bảng màu PICO-8"));

  // Seven hex digits in a row are no code; the prompt stays with its error.
  paste(QStringLiteral("a1234567 #1234567 ffffff0"));
  ASSERT_NE(promptBox(), nullptr);
  EXPECT_EQ(promptBox()->errorText(), PaletteScreen::kNoCodes);
  EXPECT_EQ(userNames(), std::vector<std::string>{});
  promptField()->setText(QString());
  qvtest::click(qvtest::findByKey<QvButton>(&window, QStringLiteral("ask-confirm")));
  EXPECT_EQ(promptBox()->errorText(), QStringLiteral("Không được để trống"));
  qvtest::click(qvtest::findByKey<QvButton>(&window, QStringLiteral("ask-cancel")));
  ASSERT_TRUE(waitUntil([&] { return promptClosed(); }));

  paste(QStringLiteral("#AABBCC aabbcc a112233 #1a1c2cff a1b2c3"));
  ASSERT_TRUE(waitUntil([&] { return toast() == QStringLiteral("Đã nhập 2 màu"); }));
  EXPECT_EQ(screen->selectedName(), QStringLiteral("bang_mau_dan"));
  EXPECT_EQ(hexOf(*screen->current()), (std::vector<std::string>{"#aabbcc", "#a1b2c3"}));
  EXPECT_EQ(store->savedNames(), std::vector<std::string>{"bang_mau_dan"});
  EXPECT_TRUE(card("bang_mau_dan")->isOptionSelected());
  // The colour index 9 is held within the two colours.
  EXPECT_EQ(screen->shownIndex(), 1);

  // A second paste of the same name gets a number.
  paste(QStringLiteral("112233"));
  ASSERT_TRUE(waitUntil([&] { return toast() == QStringLiteral("Đã nhập 1 màu"); }));
  EXPECT_EQ(store->savedNames(), (std::vector<std::string>{"bang_mau_dan", "bang_mau_dan 2"}));
}

TEST_F(PaletteScreenTest, ImportsTextAndPaletteFilesAndNamesTheFailedFile) {
  start();
  open();
  const auto bytesOf = [](const char* text) { return Bytes(text, text + std::strlen(text)); };
  // A GIMP palette without a name of its own takes the file's.
  const Bytes gpl = bytesOf("GIMP Palette\n16 32 48\n64 80 96\n");
  struct Case {
    std::optional<PickedFile> file;
    QString toast;
    std::vector<std::string> stored;  // the user palettes afterwards
  };
  const Case cases[] = {
      {PickedFile{bytesOf("#000000, #ffffff"), QStringLiteral("colors.txt")}, QStringLiteral("Đã nhập colors · 2 màu"), {"colors"}},
      {PickedFile{bytesOf("no codes here"), QStringLiteral("notes.txt")},
       QStringLiteral("Không đọc được notes.txt: không thấy mã màu nào"), {"colors"}},
      {PickedFile{gpl, QStringLiteral(".gpl")}, QStringLiteral("Đã nhập .gpl · 2 màu"), {"colors", ".gpl"}},
      {PickedFile{bytesOf("#aabbcc"), QStringLiteral("bad.gpl")}, QString(), {"colors", ".gpl"}},
      {std::nullopt, QString(), {"colors", ".gpl"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file->name.toStdString() : "cancelled");
    ToastHost::of(screen)->dismiss();
    picks.push_back(c.file);
    qvtest::click(list()->importButton());
    if (c.file && c.toast.isEmpty()) {
      // A damaged palette file: the decoder's own words follow the file name.
      ASSERT_TRUE(waitUntil([&] { return toast().startsWith(QStringLiteral("Không đọc được bad.gpl: ")); }));
    } else if (c.file) {
      ASSERT_TRUE(waitUntil([&] { return toast() == c.toast; }));
    } else {
      test::drainEvents();
      EXPECT_EQ(toast(), QString());
    }
    EXPECT_EQ(userNames(), c.stored);
  }
  EXPECT_EQ(screen->selectedName(), QStringLiteral(".gpl"));
  EXPECT_EQ(hexOf(*screen->current()), (std::vector<std::string>{"#102030", "#405060"}));
}

// Each reader's refusal is told in Vietnamese after the file's name, never in the reader's English; a
// palette the library cannot store is told as a failed save, not as a file that could not be read.
TEST_F(PaletteScreenTest, ARefusedPaletteFileIsToldInVietnamese) {
  start();
  open();
  const auto bytesOf = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
  struct Case {
    QString file;
    Bytes bytes;
    QString toast;
    QString english;  // the reader's own text, which stays out of the window
  };
  const Case cases[] = {
      {u"bad.gpl"_s, bytesOf("#aabbcc\n"), u"Không đọc được bad.gpl: thiếu dòng đầu “GIMP Palette”"_s,
       u"Missing \"GIMP Palette\" header"_s},
      {u"strip.png"_s, bytesOf("GIF89a"), u"Không đọc được strip.png: tệp không phải ảnh PNG"_s, u"Not a PNG file"_s},
      {u"short.pal"_s, bytesOf("JASC-PAL\n0100\n1\n"),
       u"Không đọc được short.pal: tệp có ít dòng màu hơn số màu ghi ở đầu tệp"_s, u"Expected 1 colors"_s},
      {u"words.hex"_s, bytesOf("red\n"), u"Không đọc được words.hex: có dòng không phải mã màu 6 chữ số"_s,
       u"Bad line"_s},
      {u"empty.hex"_s, bytesOf(""), u"Không đọc được empty.hex: tệp không có màu nào"_s, u"No colors found"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    ToastHost::of(screen)->dismiss();
    picks.push_back(PickedFile{c.bytes, c.file});
    qvtest::click(list()->importButton());
    ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
    EXPECT_EQ(toast().toStdString(), c.toast.toStdString());
    EXPECT_FALSE(toast().contains(c.english));
    EXPECT_TRUE(userNames().empty());
  }

  store->failing = true;
  ToastHost::of(screen)->dismiss();
  picks.push_back(PickedFile{bytesOf("#102030\n"), u"good.hex"_s});
  qvtest::click(list()->importButton());
  ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
  EXPECT_EQ(toast(), PaletteScreen::kStoreFailurePrefix + u"disk full"_s);
}

// Pasted text that only fails past the text palettes' limits says so in Vietnamese, in the prompt.
TEST_F(PaletteScreenTest, PastedTextPastTheLimitsIsRefusedInVietnamese) {
  start();
  open();
  QString many;
  for (int i = 0; i < 4097; ++i) many += QString::number(0x100000 + i, 16) + u' ';
  paste(many);
  ASSERT_TRUE(waitUntil([&] { return !promptBox()->errorText().isEmpty(); }));
  EXPECT_EQ(promptBox()->errorText().toStdString(), "Có hơn 4096 màu");
  EXPECT_FALSE(promptBox()->errorText().contains(u"More than"_s));
}

TEST_F(PaletteScreenTest, EditingABuiltInPaletteStoresACopyAndTheHexFieldChecksItsCode) {
  start();
  open();
  EXPECT_TRUE(edit()->builtInNoteText()->isVisible());
  const PalettePtr sweetie = Palettes::sweetie16();
  slide(edit()->saturationSlider(), 0.3);
  ASSERT_TRUE(waitUntil([&] { return store->saves == 1 && !screen->isStoring(); }));
  EXPECT_EQ(screen->selectedName(), QStringLiteral("Sweetie 16 (của bạn)"));
  EXPECT_EQ(screen->draft(), nullptr);
  EXPECT_EQ(store->savedNames(), std::vector<std::string>{"Sweetie 16 (của bạn)"});
  const PalettePtr copy = store->saved.front();
  // Only colour 9 changed, and only in saturation.
  for (std::size_t i = 0; i < copy->colors().size(); ++i) {
    if (i != 9) {
      EXPECT_EQ(copy->colors()[i], sweetie->colors()[i]) << i;
    }
  }
  EXPECT_NE(copy->colors()[9], sweetie->colors()[9]);
  EXPECT_NEAR(Hsv::fromRgba(copy->colors()[9]).h(), Hsv::fromRgba(sweetie->colors()[9]).h(), 1.0);
  EXPECT_EQ(*Palettes::sweetie16(), *sweetie);
  EXPECT_EQ(library().current()->front(), sweetie) << "the built-in palette stays as it is";
  EXPECT_TRUE(card("Sweetie 16 (của bạn)")->isOptionSelected());
  EXPECT_FALSE(edit()->builtInNoteText()->isVisible());

  // A second edit of the built-in palette makes a second copy.
  choose("Sweetie 16");
  slide(edit()->valueSlider(), 0.5);
  ASSERT_TRUE(waitUntil([&] { return store->saves == 2 && !screen->isStoring(); }));
  EXPECT_EQ(userNames(), (std::vector<std::string>{"Sweetie 16 (của bạn)", "Sweetie 16 (của bạn) 2"}));

  // The hex field takes six digits with or without "#"; anything else keeps the palette.
  choose("Game Boy 4");
  EXPECT_EQ(screen->shownIndex(), 3) << "index 9 held within four colours";
  QLineEdit* field = qvtest::findByKey<QLineEdit>(edit(), HexField::kKey);
  ASSERT_NE(field, nullptr);
  for (const char* refused : {"#12345", "1234567"}) {
    SCOPED_TRACE(refused);
    field->setText(QString::fromLatin1(refused));
    field->setFocus();
    qvtest::pressKey(field, Qt::Key_Return);
    EXPECT_EQ(edit()->hexField()->field()->errorText(), HexField::kError);
    EXPECT_EQ(screen->draft(), nullptr);
  }
  field->setText(QStringLiteral("ABCDEF"));
  qvtest::pressKey(field, Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return store->saves == 3 && !screen->isStoring(); }));
  EXPECT_EQ(screen->selectedName(), QStringLiteral("Game Boy 4 (của bạn)"));
  EXPECT_EQ(hexOf(*screen->current()).back(), "#abcdef");
  // The field starts again from the stored colour, without the error.
  EXPECT_EQ(qvtest::findByKey<QLineEdit>(edit(), HexField::kKey)->text(), QStringLiteral("#abcdef"));
  EXPECT_EQ(edit()->hexField()->field()->errorText(), QString());
  // Letters that are no hex digits never reach the field.
  field->setText(QString());
  QTest::keyClicks(field, QStringLiteral("#zz12"));
  EXPECT_EQ(field->text(), QStringLiteral("#12"));
  saveShot(&window, "palette_screen.png");
}

// A store that is still writing when the slider moves again: every move is kept and only one copy is made.
TEST_F(PaletteScreenTest, SliderMovesDuringASlowStoreAreAllStoredWithoutADuplicate) {
  start();
  open();
  store->hold = true;
  slide(edit()->saturationSlider(), 0.2);
  ASSERT_TRUE(waitUntil([&] { return store->held.size() == 1; }));
  ASSERT_TRUE(screen->isStoring());

  // Moved and let go while the copy is being written: waits for it.
  slide(edit()->saturationSlider(), 0.6);
  const PalettePtr second = screen->draft();
  ASSERT_NE(second, nullptr);
  // Moved while the copy is being written, still held when the write ends.
  slide(edit()->valueSlider(), 0.4, false);
  const PalettePtr third = screen->draft();
  EXPECT_NE(third, second);
  test::drainEvents();
  EXPECT_EQ(store->held.size(), 1u) << "nothing else is stored while the copy is written";

  store->finishOne();
  // The copy is stored; the waiting draft follows under its name, as a replacement, not a new copy.
  ASSERT_TRUE(waitUntil([&] { return store->held.size() == 1; }));
  EXPECT_EQ(screen->selectedName(), QStringLiteral("Sweetie 16 (của bạn)"));
  EXPECT_EQ(store->held.front().second.size(), 1u);
  EXPECT_EQ(store->held.front().second.front()->colors(), third->colors());
  // Letting go now waits for that write, which already holds the last move.
  QWidget* track = edit()->valueSlider()->track();
  qvtest::release(track, {int(track->width() * 0.4), track->height() / 2});
  test::drainEvents();
  store->finishAll();
  ASSERT_TRUE(waitUntil([&] { return !screen->isStoring(); }));
  test::drainEvents();
  EXPECT_TRUE(store->held.empty());

  EXPECT_EQ(store->savedNames(), std::vector<std::string>{"Sweetie 16 (của bạn)"});
  EXPECT_EQ(userNames(), std::vector<std::string>{"Sweetie 16 (của bạn)"});
  EXPECT_EQ(store->saved.front()->colors(), third->colors()) << "the last move is what is stored";
  EXPECT_EQ(screen->draft(), nullptr);
  EXPECT_EQ(screen->current()->colors(), third->colors());
}

TEST_F(PaletteScreenTest, TheRampAddsOnlyNewColoursUpTo256) {
  // Greys, and at index 9 a blue whose ramp adds four new colours (the fifth is the blue itself).
  const Color blue = 0xFF3B5DC9;
  const auto greys = [&](int count) {
    std::vector<Color> colors;
    for (int i = 0; i < count; ++i) colors.push_back(0xFF000000u | Color(i) * 0x010101u);
    colors[9] = blue;
    return std::make_shared<const Palette>("Xám " + std::to_string(count), colors);
  };
  start({greys(253), greys(252)});
  open();

  choose("Xám 253");
  ASSERT_EQ(edit()->rampSwatches()[2]->color(), blue);
  EXPECT_EQ(edit()->addRampButton()->label(), QStringLiteral("Thêm 4 màu của dải vào bảng màu"));
  qvtest::click(reveal(edit()->addRampButton()));
  EXPECT_EQ(toast(), PaletteScreen::kRampTooMany);
  EXPECT_EQ(screen->draft(), nullptr);
  EXPECT_EQ(store->saves, 0);

  // Four new colours fill the palette to exactly 256.
  choose("Xám 252");
  qvtest::click(reveal(edit()->addRampButton()));
  ASSERT_TRUE(waitUntil([&] { return toast() == QStringLiteral("Đã thêm 4 màu"); }));
  EXPECT_EQ(store->savedNames(), (std::vector<std::string>{"Xám 253", "Xám 252"}));
  ASSERT_EQ(store->saved.back()->colors().size(), 256u);
  const std::vector<Color> steps = ColorMath::generateRamp(blue, 12);
  EXPECT_EQ(std::vector<Color>(store->saved.back()->colors().end() - 4, store->saved.back()->colors().end()),
            (std::vector<Color>{steps[1], steps[2], steps[4], steps[5]}));
  // Every colour of the ramp is in the palette now: the button says so, and pressing it does nothing.
  EXPECT_EQ(edit()->addRampButton()->label(), QStringLiteral("Các màu của dải đã có trong bảng"));
  EXPECT_FALSE(edit()->addRampButton()->isTapEnabled());
  const std::vector<Color> held = screen->current()->colors();
  const QString shown = toast();
  qvtest::click(reveal(edit()->addRampButton()));
  test::drainEvents();
  EXPECT_EQ(toast(), shown);
  EXPECT_EQ(screen->current()->colors(), held);
  EXPECT_EQ(screen->draft(), nullptr);
  EXPECT_EQ(store->saves, 1);
}

TEST_F(PaletteScreenTest, LockNeedsAnOpenCanvasAndFailedStoresAndExportsSayTheyFailed) {
  start();
  open();
  EXPECT_FALSE(edit()->lockButton()->isTapEnabled());
  EXPECT_EQ(edit()->lockButton()->toolTip(), PaletteEditPane::kLockDisabledTooltip);
  EXPECT_EQ(edit()->infoLine()->text(), QStringLiteral("16 / 256 màu"));

  // Every export is read back by the palette reader.
  qvtest::click(reveal(edit()->exportButton()));
  ASSERT_TRUE(waitUntil([&] { return toast().startsWith(QStringLiteral("Đã xuất → ")); }));
  EXPECT_EQ(toast(), QStringLiteral("Đã xuất → ") + sink->folder() + QStringLiteral("/sweetie_16.hex"));
  EXPECT_EQ(decodeExport(QStringLiteral("sweetie_16.hex"), PaletteFormat::hex)->colors(), Palettes::sweetie16()->colors());

  // The canvas lock recolours the open document and counts the pixels.
  PixelDocumentPtr document = test::smallDocument(4, 4);
  document->buffer(0, 0)->set(0, 0, 0xFFFF0000);
  document->buffer(0, 0)->set(1, 0, 0xFF0000FE);
  EditorController* live = openEditor(document);
  choose("PICO-8");
  EXPECT_EQ(edit()->infoLine()->text(), QStringLiteral("16 / 256 màu · canvas \"hiep_si\" dùng Sweetie 16"));
  ASSERT_TRUE(edit()->lockButton()->isTapEnabled());
  EXPECT_EQ(edit()->lockButton()->toolTip(), QStringLiteral("Mọi pixel về màu gần nhất của PICO-8"));
  qvtest::click(reveal(edit()->lockButton()));
  EXPECT_EQ(toast(), QStringLiteral("Canvas \"hiep_si\" đã khoá vào PICO-8 · 2 pixel đổi màu"));
  EXPECT_EQ(live->document().palette->name(), "PICO-8");

  // A store that fails: the failure toast, never the success toast, and the page shows what is stored.
  store->failing = true;
  qvtest::click(reveal(edit()->addRampButton()));
  ASSERT_TRUE(waitUntil([&] { return toast().startsWith(PaletteScreen::kStoreFailurePrefix); }));
  EXPECT_EQ(toast(), PaletteScreen::kStoreFailurePrefix + QStringLiteral("disk full"));
  EXPECT_EQ(screen->draft(), nullptr);
  EXPECT_EQ(edit()->infoLine()->text(), QStringLiteral("16 / 256 màu · canvas \"hiep_si\" dùng PICO-8"));
  EXPECT_FALSE(screen->isStoring());
  ToastHost::of(screen)->dismiss();
  paste(QStringLiteral("#123456"));
  ASSERT_TRUE(waitUntil([&] { return toast() == PaletteScreen::kStoreFailurePrefix + QStringLiteral("disk full"); }));
}

// Stores that fail, one change or two in flight (the second let go while the first is still written):
// the page ends with its header, its card and the library all on the palette the store holds.
TEST_F(PaletteScreenTest, AfterFailedStoresTheHeaderAndTheCardShowWhatIsStored) {
  const std::vector<Color> colors{0xFF101010, 0xFF3B5DC9, 0xFFB13E53, 0xFF38B764};
  enum class Outcome { stored, failed };
  struct Case {
    const char* what;
    bool ramp;                      // the ramp's one store, else two slider moves let go in turn
    std::vector<Outcome> outcomes;  // of the stores, in the order they were started
    int shownAfter;                 // -1: the palette as it was; else the draft of that move (0 or 1)
  };
  const Case cases[] = {
      {"the ramp's store fails", true, {Outcome::failed}, -1},
      {"both moves fail", false, {Outcome::failed, Outcome::failed}, -1},
      {"the first move fails, the second is stored", false, {Outcome::failed, Outcome::stored}, 1},
      {"the first move is stored, the second fails", false, {Outcome::stored, Outcome::failed}, 0},
      {"both moves are stored", false, {Outcome::stored, Outcome::stored}, 1},
  };
  // A palette of four colours per case.
  std::vector<PalettePtr> palettes;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    palettes.push_back(std::make_shared<const Palette>("Bốn " + std::to_string(k), colors));
  }
  start(palettes);
  open();
  store->hold = true;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.what);
    const std::string name = palettes[k]->name();
    choose(name);
    ASSERT_EQ(edit()->infoLine()->text(), QStringLiteral("4 / 256 màu"));
    std::vector<PalettePtr> drafts;
    if (c.ramp) {
      qvtest::click(reveal(edit()->addRampButton()));
      drafts.push_back(screen->draft());
      ASSERT_NE(drafts.back(), nullptr);
      ASSERT_EQ(drafts.back()->colors().size(), 8u);
    } else {
      slide(edit()->saturationSlider(), 0.2);
      drafts.push_back(screen->draft());
      slide(edit()->saturationSlider(), 0.7);
      drafts.push_back(screen->draft());
      ASSERT_NE(drafts[0], drafts[1]);
    }
    for (Outcome outcome : c.outcomes) {
      ASSERT_TRUE(waitUntil([&] { return store->held.size() == 1; }));
      if (outcome == Outcome::failed) {
        store->failOne();
      } else {
        store->finishOne();
      }
      test::drainEvents();
    }
    ASSERT_TRUE(waitUntil([&] { return !screen->isStoring(); }));
    test::drainEvents();
    EXPECT_TRUE(store->held.empty());

    const std::vector<Color> expected = c.shownAfter < 0 ? colors : drafts[std::size_t(c.shownAfter)]->colors();
    const auto stored = std::find_if(store->saved.begin(), store->saved.end(),
                                     [&](const PalettePtr& p) { return p->name() == name; });
    ASSERT_NE(stored, store->saved.end());
    EXPECT_EQ((*stored)->colors(), expected) << "the store";
    EXPECT_EQ(screen->draft(), nullptr);
    EXPECT_EQ(screen->current()->colors(), expected) << "the detail pane";
    EXPECT_EQ(edit()->infoLine()->text(), QString::number(expected.size()) + QStringLiteral(" / 256 màu"));
    ASSERT_NE(card(name), nullptr);
    EXPECT_EQ(card(name)->palette()->colors(), expected) << "the card";
    EXPECT_TRUE(card(name)->isOptionSelected());
  }
}

TEST_F(PaletteScreenTest, ThePanesFollowTheRoom) {
  struct Case {
    bool hinge;
    double width;
    PaletteView::Arrangement expected;
  };
  const Case cases[] = {{true, 500, PaletteView::Arrangement::hingeSplit},
                        {false, 760, PaletteView::Arrangement::sideBySide},
                        {false, 759, PaletteView::Arrangement::stacked}};
  for (const Case& c : cases) {
    const std::optional<QRectF> hinge = c.hinge ? std::optional<QRectF>(QRectF(240, 0, 20, 800)) : std::nullopt;
    EXPECT_EQ(PaletteView::arrangementFor(c.hinge, hinge, c.width), c.expected);
  }
  start();
  open(QSize(700, 900));
  EXPECT_EQ(screen->view()->arrangement(), PaletteView::Arrangement::stacked);
  EXPECT_EQ(list()->height(), PaletteView::kStackedListHeight);
  saveShot(&window, "palette_screen_narrow.png");
}

// At each desktop size the detail pane keeps a margin on its right: read from the window's pixels, no
// swatch or card reaches into the strip along the window's edge beside the pane.
TEST_F(PaletteScreenTest, TheDetailPaneKeepsAMarginOnItsRightAtDesktopSizes) {
  start();
  open(test::kDesktopSizes[0]);
  for (const QSize& size : test::kDesktopSizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    ASSERT_NO_FATAL_FAILURE(resizeToDesktop(size));
    const QRect pane = test::inWindow(edit());
    // Half the margin: a scroll bar may stand in the rest.
    const int strip = PaletteView::kMargin / 2;
    const QRect edge(window.width() - strip, pane.top(), strip, pane.height());
    EXPECT_TRUE(test::inkIn(qvtest::grabImage(&window), edge).isEmpty()) << "the pane reaches the window's edge";
    saveShot(&window, qPrintable(QStringLiteral("palette_%1.png").arg(test::sizeName(size))));
  }
}

// The nearest widget of class W around widget, or none.
template <class W>
W* around(QWidget* widget) {
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    if (auto* found = qobject_cast<W*>(up)) return found;
  }
  return nullptr;
}

// At each desktop size all the detail pane holds stands inside the part of it on screen, which keeps the
// page's margin from the window's edge: every swatch, at its (pane width - 70) / 8, the colour card at 246
// and the ramp card at 300 to 462 wide, beside the colour card where both fit and under it where not.
TEST_F(PaletteScreenTest, TheDetailPanesSwatchesAndCardsFitInsideItAtDesktopSizes) {
  start();
  open(test::kDesktopSizes[0]);
  for (const QSize& size : test::kDesktopSizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    ASSERT_NO_FATAL_FAILURE(resizeToDesktop(size));
    auto* scroll = around<QScrollArea>(edit());
    ASSERT_NE(scroll, nullptr);
    const QRect shown = test::inWindow(scroll->viewport());
    EXPECT_LE(shown.right(), window.width() - 1 - PaletteView::kMargin);
    const auto expectInside = [&](QWidget* widget, const QString& what) {
      const QRect box = test::inWindow(widget);
      EXPECT_GE(box.left(), shown.left()) << what.toStdString();
      EXPECT_LE(box.right(), shown.right()) << what.toStdString() << " is cut at the pane's edge";
    };
    ASSERT_EQ(edit()->swatches().size(), 16u);
    for (PaletteSwatch* swatch : edit()->swatches()) {
      expectInside(swatch, swatch->semanticLabel());
      EXPECT_NEAR(swatch->width(), (shown.width() - 70) / 8.0, 1.0) << swatch->semanticLabel().toStdString();
    }
    auto* colorCard = around<PanelCard>(edit()->hexField());
    auto* rampCard = around<PanelCard>(edit()->addRampButton());
    ASSERT_TRUE(colorCard && rampCard);
    expectInside(colorCard, QStringLiteral("the colour card"));
    expectInside(rampCard, QStringLiteral("the ramp card"));
    for (PaletteSwatch* swatch : edit()->rampSwatches()) expectInside(swatch, QStringLiteral("a ramp colour"));
    EXPECT_EQ(colorCard->width(), PaletteEditPane::kColorCardWidth);
    EXPECT_GE(rampCard->width(), PaletteEditPane::kRampCardMinWidth);
    EXPECT_LE(rampCard->width(), PaletteEditPane::kRampCardMaxWidth);
    const QRect color = test::inWindow(colorCard);
    const QRect ramp = test::inWindow(rampCard);
    EXPECT_TRUE(ramp.left() > color.right() || ramp.top() > color.bottom()) << "the cards overlap";
    // The cards come last: where both show whole, the pane has nothing more to scroll to.
    if (std::max(color.bottom(), ramp.bottom()) <= shown.bottom()) {
      EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "the pane scrolls though all of it shows";
    }
    saveShot(&window, qPrintable(QStringLiteral("palette_fit_%1.png").arg(test::sizeName(size))));
  }
}

}  // namespace palette_screen_test
}  // namespace quorvel
