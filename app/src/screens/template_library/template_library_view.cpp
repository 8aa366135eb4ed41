/*
 * Draws the library page from one State value and reports taps through the callbacks inside it.
 * Header, tab bar, filter box and content box are made once and kept; arrange() puts them into a
 * new frame when the layout turns compact or a hinge splits it. setState() replaces the state and
 * rebuilds the filters and cards from it, throwing the old ones away through clear(). Handlers
 * look up their callback in state_ at the moment of the tap, so the parts built once also reach
 * the newest one.
 */
#include "app/src/screens/template_library/template_library_view.h"

#include <algorithm>
#include <optional>
#include <cmath>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVariantAnimation>  // qv_skeleton.h holds a QPointer to one
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_choices.h"
#include "app/src/screens/kit_frame/clear_column.h"
#include "app/src/screens/library/card_grid.h"
#include "app/src/screens/library/library_cards.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_scroll_area.h"
#include "design/src/widgets/qv_search_field.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_skeleton.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kGap = 16;
// Header width in pixels from which title, search field and button share one row.
constexpr int kWideHeader = 760;

// Calls place(wide) now and whenever the widget's width crosses the threshold (wide: at least it).
void placeByWidth(QWidget* watched, int threshold, std::function<void(bool wide)> place) {
  // Lives as a child of the watched widget and so goes with it. It remembers the last side of the
  // threshold, so resizing within one side does not lay things out again: with 760, going from 700
  // to 759 does nothing and 760 calls place(true).
  struct Watcher : QObject {
    int threshold;
    std::function<void(bool)> place;
    std::optional<bool> wide;
    bool eventFilter(QObject* object, QEvent* event) override {
      if (event->type() == QEvent::Resize) {
        const bool now = static_cast<QWidget*>(object)->width() >= threshold;
        if (now != wide) {
          // Recorded before place() runs, since moving widgets can resize the watched one again
          // and that nested event must find the new value.
          wide = now;
          place(now);
        }
      }
      // The event is only observed; the widget still has to handle it.
      return false;
    }
  };
  auto* watcher = new Watcher;
  watcher->setParent(watched);
  watcher->threshold = threshold;
  watcher->place = std::move(place);
  watched->installEventFilter(watcher);
  // The first call does not wait for a resize: callers rely on it to put their widgets into the
  // grid for the first time.
  watcher->wide = watched->width() >= threshold;
  watcher->place(*watcher->wide);
}

// Removes every item of a layout; its widgets go once control is back in the event loop, since the tap
// that asked for the new state may be running inside one of them.
void clear(QLayout* layout) {
  // takeAt() gives up ownership of the item, so it is deleted here; it returns null once the
  // layout is empty, which ends the loop.
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      // Deletion comes later, so the old widget is hidden now; otherwise it would stay visible
      // over its replacement until then.
      widget->hide();
      widget->deleteLater();
    }
    // A nested layout is emptied before it is deleted, as it is the item itself. Deleting the item
    // of a widget does not delete the widget.
    if (QLayout* inner = item->layout()) clear(inner);
    delete item;
  }
}

// One tab: the label centred, text tone when selected or hovered, a 2 px accent line under the selected.
class TabFace : public QWidget {
 public:
  // The face only paints: mouse events pass through it to the tap area, whose selected and hovered
  // states it reads. It does not own the tap area and must not outlive it.
  TabFace(QString label, QvTapArea* tap) : label_(std::move(label)), tap_(tap) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(44);
  }
  QSize sizeHint() const override {
    // 16 px of room on each side of the text, whose width is rounded up so that it is not cut:
    // 50.2 gives 51 + 32 = 83.
    return {int(std::ceil(QvText::measure(label_, style()).width())) + 32, 44};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // A tap area with no selection state set counts as not selected.
    const bool selected = tap_->selected().value_or(false);
    const QColor ink = QColor::fromRgba(selected || tap_->interaction().hovered ? QvColors::textStrong : QvColors::textMuted);
    QvText::draw(painter, QRectF(rect()), label_, style().withColor(ink), QvTextOptions::oneLine(Qt::AlignCenter));
    if (selected) painter.fillRect(QRect(0, height() - 2, width(), 2), QColor::fromRgba(QvColors::accent));
  }

 private:
  static QvTextStyle style() { return QvType::bodySmall().withWeight(500); }
  QString label_;
  QvTapArea* tap_;
};

// A one-pixel line along the bottom of the tab row.
class TabRow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(QvColors::divider));
  }
};

// Divider between the size and style pills: a 1 px line with 4 px of air on each side, which makes
// the width of 9.
class VerticalRule : public QWidget {
 public:
  VerticalRule() { setFixedSize(9, 22); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(4, 0, 1, 22), QColor::fromRgba(QvColors::border));
  }
};

// A placeholder palette card while the palettes load.
QWidget* skeletonCard() {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(10);
  column->addWidget(new QvSkeleton(std::nullopt, 72, 6));
  // Each pair is a bar's height and its share of the row in tenths: the first bar is 14 high and
  // takes 6 parts with 4 left empty, the second is 12 high and takes 4 with 6 empty.
  for (const auto& [height, share] : {std::pair{14, 6}, std::pair{12, 4}}) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QvSkeleton(std::nullopt, height, 6), share);
    row->addStretch(10 - share);
    column->addLayout(row);
  }
  return new LibraryCard(body);
}

// The featured collection: a text block and one swatch strip per palette.
QWidget* featuredCard(const std::vector<LibraryPalette>& palettes, bool stack, std::function<void()> onTap) {
  auto* text = new QWidget;
  auto* textColumn = new QVBoxLayout(text);
  textColumn->setContentsMargins(0, 0, 0, 0);
  textColumn->setSpacing(4);
  textColumn->addWidget(new QvSectionLabel(u"Bộ sưu tập"_s));
  textColumn->addWidget(new QvStyledText(u"Máy chơi game cổ điển"_s,
                                         QvType::sans().withSize(20).withWeight(700).withColor(QvColors::textStrong)));
  textColumn->addWidget(new QvStyledText(QString::number(palettes.size()) + u" bảng màu giới hạn số màu như phần cứng đời đầu"_s,
                                         QvType::caption().withColor(QvColors::textMuted)));
  auto* strips = new QWidget;
  auto* stripRow = new QHBoxLayout(strips);
  stripRow->setContentsMargins(0, 0, 0, 0);
  stripRow->setSpacing(10);
  for (const LibraryPalette& palette : palettes) {
    auto* one = new QWidget;
    auto* col = new QVBoxLayout(one);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(6);
    col->addWidget(swatchStrip(palette.colors, 36, 6));
    col->addWidget(new QvElidedLine(palette.name, QvType::mono12().withColor(QvColors::text)));
    // Equal stretch gives the palettes columns of the same share, whatever the length of their
    // names.
    stripRow->addWidget(one, 1);
  }
  auto* inner = new QWidget;
  auto* grid = new QGridLayout(inner);
  grid->setContentsMargins(22, 18, 22, 18);
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(14);
  grid->addWidget(text, 0, 0);
  auto* card = new LibraryCard(inner);
  // Side by side on a card 700 wide or more outside a hinge pane; stacked otherwise.
  placeByWidth(card, 700, [grid, text, strips, stack](bool wide) {
    // A hinge pane stacks the card at any width, so stack wins over wide.
    const bool row = wide && !stack;
    // removeWidget() only frees the old cell and does not delete the strips. On the first call
    // they are not in the grid yet and there is nothing to take out.
    grid->removeWidget(strips);
    grid->addWidget(strips, row ? 0 : 1, row ? 1 : 0);
    if (row) {
      text->setFixedWidth(316);
    } else {
      // setFixedWidth() pins both minimum and maximum, so both have to be released for the text to
      // fill the card again.
      text->setMinimumWidth(0);
      text->setMaximumWidth(QWIDGETSIZE_MAX);
    }
  });
  auto* tap = new QvTapArea;
  tap->setObjectName(ScreenIds::navKey(ScreenIds::kPaletteDetail));
  tap->setSemanticLabel(u"Bộ sưu tập Máy chơi game cổ điển"_s);
  tap->setBorderRadius(12);
  tap->setMinSize({44, 44});
  tap->setContent(card);
  // With no palettes there is nothing to open: the caller's handler would carry an empty name, so
  // the card stays without one.
  if (!palettes.empty()) tap->setOnTap(std::move(onTap));
  return tap;
}

}  // namespace

CanvasTemplate TemplateLibraryView::partsTemplate() {
  // Ten part layers in four groups, as the template builds them.
  return {kPartsTitle, u"10 lớp · 4 nhóm · đi bộ 4 khung"_s, PreviewSprite::knight, 0.3, 0.93};
}

// Fits as many columns as there is room for, counting 220 per card and 16 between cards: n cards
// need n * 236 - 16. A width of 700 gives 716 / 236 = 3.03, so 3; 150 gives 0, raised to 1; 1000
// gives 4, or 3 when most is 3. most must be at least 1, as std::clamp needs ordered bounds.
int TemplateLibraryView::columnsFor(double width, int most) {
  return std::clamp(int(std::floor((width + 16) / 236)), 1, most);
}

TemplateLibraryView::TemplateLibraryView(QWidget* parent) : LibraryBody(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The four kept parts must exist before arrange(), which places them and fills the filter and
  // content boxes. They are built from the default state, until setState() brings the first real
  // one.
  header_ = buildHeader();
  tabBar_ = buildTabs();
  filters_ = new QWidget;
  // A layout built with a parent widget installs itself on it, so no pointer is kept; later code
  // gets it back through layout(). Being a QVBoxLayout is what the casts in rebuildFilters() rely
  // on.
  new QVBoxLayout(filters_);
  filters_->layout()->setContentsMargins(0, 0, 0, 0);
  filters_->layout()->setSpacing(0);
  content_ = new QWidget;
  new QVBoxLayout(content_);
  content_->layout()->setContentsMargins(0, 0, 0, 0);
  arrange();
}

QWidget* TemplateLibraryView::buildHeader() {
  auto* header = new QWidget;
  auto* titles = new QWidget;
  auto* column = new QVBoxLayout(titles);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* title = new QvStyledText(u"Thư viện mẫu"_s, QvType::title());
  title->setHeading(true);
  column->addWidget(title);
  auto* caption = new QvStyledText(u"Bảng màu, mẫu canvas, cọ và bộ ô dùng ngay cho game của bạn"_s,
                                   QvType::caption().withColor(QvColors::textMuted));
  caption->setMaxLines(2);
  column->addWidget(caption);
  search_ = new QvSearchField(u"Tìm: retro, 16 màu, rừng…"_s, u"library-search"_s);
  // The field is built once, so the handler is looked up on each change. It may lead back to
  // setState(), which replaces state_ while the call is still running; nothing here may keep a
  // reference into state_ across it.
  search_->setOnChanged([this](const QString& text) {
    callCopy(state_.onQuery, text);
  });
  auto* publish = new QvButton(u"Chia sẻ mẫu"_s, QvButtonVariant::secondary, QvButtonSize::regular);
  publish->setObjectName(ScreenIds::navKey(ScreenIds::kPublish));
  publish->setIcon(QvIcons::uploadLibrary());
  publish->setOnPressed([this] {
    callCopy(state_.onPublish);
  });
  auto* grid = new QGridLayout(header);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(titles, 0, 0);
  grid->setColumnStretch(0, 1);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(14);
  // Wide headers keep one row with a 300 px search field; narrow ones move the field under the title.
  placeByWidth(header, kWideHeader, [grid, search = search_, publish](bool wide) {
    // Both change cells, so both leave the grid before either is placed again.
    grid->removeWidget(search);
    grid->removeWidget(publish);
    if (wide) {
      grid->addWidget(search, 0, 1);
      grid->addWidget(publish, 0, 2);
      search->setFixedWidth(300);
    } else {
      grid->addWidget(publish, 0, 1);
      // Spans both columns, under the title and the button.
      grid->addWidget(search, 1, 0, 1, 2);
      search->setMinimumWidth(0);
      search->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    grid->setHorizontalSpacing(wide ? 14 : 12);
  });
  return header;
}

QWidget* TemplateLibraryView::buildTabs() {
  auto* row = new TabRow;
  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(4);
  // tabs_ is filled in the order of the table's values; syncTabs() pairs the two by index and
  // depends on it.
  for (LibraryTab tab : kLibraryTabTable.values()) {
    auto* area = new QvTapArea;
    area->setObjectName(u"library-tab-"_s + LibraryTabs::name(tab));
    area->setSemanticLabel(LibraryTabs::label(tab));
    area->setMinSize({44, 44});
    area->setBorderRadius(0);
    area->setContent(new TabFace(LibraryTabs::label(tab), area));
    // The tab is captured by value, as the loop variable ends with each round.
    area->setOnTap([this, tab] {
      callCopy(state_.onTab, tab);
    });
    strip->addWidget(area);
    tabs_.push_back(area);
  }
  strip->addStretch(1);
  auto* inner = new QWidget;
  inner->setLayout(strip);
  // Tabs too wide for the page can be scrolled sideways; with both bars off, none covers the 44 px
  // strip.
  auto* scroll = new QvScrollArea(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff);
  scroll->setFixedHeight(44);
  scroll->setContent(inner);
  auto* layout = new QVBoxLayout(row);
  // The 1 px bottom margin leaves the row's divider uncovered: the tabs fill 0 to 43, with the
  // accent line on the last two, and the divider lies at 44.
  layout->setContentsMargins(0, 0, 0, 1);
  layout->addWidget(scroll);
  syncTabs();
  return row;
}

void TemplateLibraryView::syncTabs() {
  const auto values = kLibraryTabTable.values();
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    tabs_[i]->setSelected(values[i] == state_.tab);
    tabs_[i]->update();
    // The face is a widget of its own that paints from the tap area's state, so it is asked to
    // repaint too.
    if (QWidget* face = tabs_[i]->content()) face->update();
  }
}

void TemplateLibraryView::paintEvent(QPaintEvent*) {
  // The page tone under every pane: the scroll columns themselves are transparent.
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(QvColors::surface));
}

// May be null: rebuildContent() makes a new grid each time, and none when no palette matches.
// Callers should not keep the pointer across a state change.
CardGrid* TemplateLibraryView::grid() const { return grid_.data(); }

void TemplateLibraryView::setState(State state) {
  // Replaced first, because the three calls below read state_. split_ doubles as the stacking
  // flag, since the filters then sit in a narrow hinge pane.
  state_ = std::move(state);
  syncTabs();
  rebuildFilters(split_);
  rebuildContent();
}

// May come often while the window is resized; arrange() returns early unless the split or the
// compact layout changes.
void TemplateLibraryView::setBodyInfo(const QvBodyInfo& info) {
  info_ = info;
  arrange();
}

void TemplateLibraryView::arrange() {
  // Only an upright hinge splits the page: one of 24 x 900 does, one lying across at 900 x 24
  // keeps the single column. Before any info has come, both flags are false and the wide margins
  // apply.
  const bool split = info_ && info_->hinge && info_->hinge->width() <= info_->hinge->height();
  const bool compact = info_ && info_->layout() == QvLayout::compact;
  // arranged_ lets the first call through, when both flags still equal their initial values and
  // there is no frame yet.
  if (arranged_ && split == split_ && compact == compact_) return;
  arranged_ = true;
  split_ = split;
  compact_ = compact;
  const int h = compact ? 16 : 32;
  const int v = compact ? 16 : 28;
  // Take the kept parts out of the old frame before it goes.
  for (QWidget* part : {header_, tabBar_, filters_, content_}) part->setParent(nullptr);
  // Deletes the old frame with its columns and scroll areas at once; a part still inside would go
  // with it.
  delete frame_;
  frame_ = nullptr;

  auto columnOf = [](QMargins margins) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    return std::pair{column, layout};
  };
  if (split) {
    // The side facing the hinge gets 12 and the outer side 20.
    auto [first, firstLayout] = columnOf(QMargins(20, v, 12, v));
    firstLayout->addWidget(header_);
    firstLayout->addSpacing(18);
    firstLayout->addWidget(tabBar_);
    firstLayout->addSpacing(16);
    firstLayout->addWidget(filters_);
    firstLayout->addStretch(1);
    auto [second, secondLayout] = columnOf(QMargins(12, v, 20, v));
    secondLayout->addWidget(content_);
    secondLayout->addStretch(1);
    frame_ = new QvHingeSplit(clearScroll(first), clearScroll(second), info_->hinge, 12);
  } else {
    auto [column, layout] = columnOf(QMargins(h, v, h, v));
    layout->addWidget(header_);
    layout->addSpacing(18);
    layout->addWidget(tabBar_);
    layout->addSpacing(18);
    // No spacing is added between filters and content: rebuildFilters() ends the filter box with
    // its own gap, which vanishes when the box is hidden.
    layout->addWidget(filters_);
    layout->addWidget(content_);
    layout->addStretch(1);
    frame_ = clearScroll(column);
  }
  this->layout()->addWidget(frame_);
  // Taken out of a parent a widget is hidden; the kept parts show again in their new place.
  for (QWidget* part : {header_, tabBar_, content_}) part->show();
  // filters_ is left out of the loop above because this call decides whether it shows. Both
  // rebuilds come after split_ is set, since stacking and the closing gap depend on it.
  rebuildFilters(split_);
  rebuildContent();
}

void TemplateLibraryView::rebuildFilters(bool stack) {
  QLayout* layout = filters_->layout();
  clear(layout);
  // The old card is on its way out after clear(), so the pointer is reset before a new one may or
  // may not be made.
  featured_ = nullptr;
  const State& s = state_;
  // Stays null for the canvas, animation and tileset tabs, which have no filters; the box is then
  // hidden at the end.
  QWidget* shown = nullptr;
  if (s.tab == LibraryTab::brushes) {
    shown = new QvStyledText(u"Cọ hoa văn tô theo lưới pixel cố định — chuyển màu mà không làm nhoè, đúng chất pixel art."_s,
                             QvType::caption().withColor(QvColors::textMuted));
    layout->addWidget(shown);
  } else if (s.tab == LibraryTab::palettes) {
    auto* chips = new QWidget;
    auto* wrap = new QvWrapLayout(8, 8, chips);
    for (PaletteSizeFilter size : kPaletteSizeFilters) {
      auto* chip = new FilterPill(PaletteSizeFilters::label(size), size == s.size, [this, size] {
        callCopy(state_.onSize, size);
      });
      chip->setObjectName(u"size-"_s + PaletteSizeFilters::name(size));
      wrap->addWidget(chip);
    }
    // When stacked in a hinge pane the pills wrap without a divider between the two groups.
    if (!stack) wrap->addWidget(new VerticalRule);
    for (const QString& style : kStyles) {
      auto* chip = new FilterPill(style, style == s.style, [this, style] {
        callCopy(state_.onStyle, style);
      });
      chip->setObjectName(u"style-"_s + style);
      wrap->addWidget(chip);
    }
    layout->addWidget(chips);
    shown = chips;
    if (s.showFeatured) {
      static_cast<QVBoxLayout*>(layout)->addSpacing(kGap);
      // Copied out, since the tap comes later and state_ may have been replaced by then. The card
      // opens the first palette of the collection.
      const QString first = s.featured.empty() ? QString() : s.featured.front().name;
      featured_ = featuredCard(s.featured, stack, [this, first] {
        callCopy(state_.onOpenPalette, first);
      });
      layout->addWidget(featured_);
    }
  }
  // The gap under the filters belongs to the single column only: the hinge pane ends with them.
  if (shown && !split_) static_cast<QVBoxLayout*>(layout)->addSpacing(kGap);
  filters_->setVisible(shown != nullptr);
}

// Makes the cards of the current tab and puts them in a new grid. The lists arrive already
// filtered, so nothing is left out here, and on tabs other than palettes an empty list gives an
// empty grid.
void TemplateLibraryView::rebuildContent() {
  QLayout* layout = content_->layout();
  clear(layout);
  grid_ = nullptr;
  const State& s = state_;
  std::vector<QWidget*> cards;
  int most = 4;
  switch (s.tab) {
    case LibraryTab::palettes:
      // Unset means that no answer has come yet: eight placeholders stand in. A set but empty list
      // is a real answer and gets the message below.
      if (!s.palettes) {
        for (int i = 0; i < 8; ++i) cards.push_back(skeletonCard());
      } else if (s.palettes->empty()) {
        auto* none = new QvStyledText(u"Không có bảng màu khớp bộ lọc"_s, QvType::caption().withColor(QvColors::textMuted));
        none->setAlignment(Qt::AlignHCenter);
        none->setObjectName(u"library-no-palettes"_s);
        none->setContentsMargins(0, 48, 0, 48);
        layout->addWidget(none);
        // Returns before a grid is made, so grid_ stays null and the message stands alone.
        return;
      } else {
        for (const LibraryPalette& palette : *s.palettes) {
          // The handlers below keep this copy, because the palette itself lives in state_, which
          // the next setState() replaces.
          const QString name = palette.name;
          auto* card = new LibraryPaletteCard(
              palette, [this, name] { callCopy(state_.onOpenPalette, name); },
              [this, name] { callCopy(state_.onToggleSaved, name); }, u"open-"_s + name);
          card->setObjectName(u"palette-"_s + name);
          cards.push_back(card);
        }
      }
      break;
    case LibraryTab::canvas:
      for (const CanvasTemplate& canvas : s.canvas) {
        auto* card = new CanvasTemplateCard(canvas, [this] { callCopy(state_.onTemplateDetail); });
        // The first card carries the navigation key of its target and the others a name from their
        // title; cards.empty() holds only until the first is added.
        card->setObjectName(cards.empty() ? ScreenIds::navKey(ScreenIds::kTemplateDetail) : u"canvas-"_s + canvas.title);
        cards.push_back(card);
      }
      // Comes last and keeps its own name even when it is the only card. Unlike the others it
      // starts a new project instead of opening the detail page.
      if (s.showParts) {
        auto* card = new CanvasTemplateCard(partsTemplate(), [this] { callCopy(state_.onParts); });
        card->setObjectName(u"template-parts"_s);
        cards.push_back(card);
      }
      break;
    case LibraryTab::brushes:
      for (BrushPattern pattern : s.brushes) {
        // The saved set is keyed by label, not by pattern value.
        const bool added = s.saved.brushes.contains(BrushPatterns::label(pattern));
        cards.push_back(new BrushCard(pattern, added, [this, pattern] { callCopy(state_.onToggleBrush, pattern); }));
      }
      break;
    case LibraryTab::anims:
      // Animations and tilesets stop at three columns, the other tabs at four.
      most = 3;
      for (AnimTemplate anim : s.anims) {
        auto* card = new AnimTemplateCard(anim, [this] { callCopy(state_.onTemplateDetail); });
        card->setObjectName(u"anim-"_s + AnimTemplates::name(anim));
        cards.push_back(card);
      }
      break;
    case LibraryTab::tiles:
      most = 3;
      for (const TilesetTemplate& tileset : s.tilesets) {
        auto* card = new TilesetTemplateCard(tileset, [this] { callCopy(state_.onTileset); });
        card->setObjectName(cards.empty() ? ScreenIds::navKey(ScreenIds::kTileset) : u"tiles-"_s + tileset.name);
        cards.push_back(card);
      }
      break;
  }
  // most is captured by value, as the grid asks for the column count after this function has
  // returned.
  grid_ = new CardGrid([most](double width) { return columnsFor(width, most); });
  grid_->setCards(cards);
  layout->addWidget(grid_);
}

}  // namespace quorvel
