/*
 * Builds the page once in the constructor: an intro column with picture, texts and buttons, and a
 * grid of entry cards, handed to PagePanes as its two parts. The first button and the cards look
 * up their callback in state_ when tapped, so setState() merely has to replace the state for them;
 * the knight button is rewired there, because its handler comes and goes with busy. setBodyInfo()
 * passes the hinge and the margin on to the panes.
 */
#include "app/src/screens/gallery/empty_body.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/gallery/empty_art.h"
#include "app/src/screens/gallery/gallery_body.h"
#include "app/src/screens/gallery/page_panes.h"
#include "app/src/screens/library/card_grid.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_card.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kIntroGap = 22;
constexpr int kTitleGap = 8;
constexpr int kTextMaxWidth = 520;
constexpr int kButtonGap = 10;
constexpr int kPartsGap = 40;
constexpr int kSplitMargin = 24;
constexpr int kEntryGap = 10;

// An id other than import and palette falls through to the tileset icon, so a new entry needs a
// branch here to get its own.
const QvIconDataPtr& iconOf(const QString& id) {
  if (id == ScreenIds::kImport) return QvIcons::importIcon();
  if (id == ScreenIds::kPalette) return QvIcons::palette();
  return QvIcons::tileset();
}

constexpr QMargins kEntryPadding(20, 18, 20, 18);

// A card as tall as its wrapped text needs at its present width. The grid decides the width; a new
// width asks the grid again for the height (the tap area a tappable card puts around its content does
// not pass a height-for-width question on).
class EntryCard : public QvCard {
 public:
  using QvCard::QvCard;
  // Both hints measure at the present width, so the height is right only once the grid has set
  // that width; resizeEvent() then asks for another pass.
  QSize sizeHint() const override { return {QvCard::sizeHint().width(), heightAt(width())}; }
  QSize minimumSizeHint() const override { return {QvCard::minimumSizeHint().width(), heightAt(width())}; }

 protected:
  // For a given text the height follows from the width alone. Reacting to height changes too would
  // request a new layout each time the grid applied the height it had just been told.
  void resizeEvent(QResizeEvent* event) override {
    QvCard::resizeEvent(event);
    if (event->oldSize().width() != width()) updateGeometry();
  }

 private:
  // Text height at the width left inside the padding, plus the padding: a 300 px card leaves 300 -
  // 20 - 20 = 260 for the text and adds 18 + 18 to its height. The clamp keeps a card narrower
  // than its padding from asking with a negative width.
  int heightAt(int width) const {
    const int inner = std::max(0, width - kEntryPadding.left() - kEntryPadding.right());
    return child()->heightForWidth(inner) + kEntryPadding.top() + kEntryPadding.bottom();
  }
};

QvCard* entryCard(const EmptyEntry& entry, std::function<void()> onTap) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kEntryGap);
  auto* icon = new QvIcon(iconOf(entry.id), 22, content);
  icon->setColor(QColor::fromRgba(QvColors::textMuted));
  column->addWidget(icon, 0, Qt::AlignLeft);
  column->addWidget(new QvStyledText(
      entry.title, QvType::body().withSize(15).withWeight(600).withColor(QColor::fromRgba(QvColors::textStrong)), content));
  column->addWidget(new QvStyledText(entry.description, QvType::caption().withHeight(1.54), content));
  column->addWidget(new QvStyledText(entry.formats, QvType::mono12(), content));
  // Takes the spare height when a card is made taller than its text, so the lines stay together at
  // the top.
  column->addStretch(1);

  auto* card = new EntryCard(content);
  card->setRadius(12);
  card->setPadding(kEntryPadding);
  card->setObjectName(ScreenIds::navKey(entry.id));
  card->setSemanticLabel(entry.title + u". "_s + entry.description);
  card->setOnTap(std::move(onTap));
  return card;
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for callers.
const std::vector<EmptyEntry>& EmptyBody::entries() {
  static const std::vector<EmptyEntry> entries = {
      {ScreenIds::kImport, u"Nhập tệp"_s, u"PNG, GIF hoặc sprite sheet — tự nhận lưới khung hình."_s, u".png .gif .qvl"_s},
      {ScreenIds::kPalette, u"Thêm bảng màu"_s, u"Nhập bảng màu của game để mọi sprite dùng chung."_s, u".hex .gpl .pal"_s},
      {ScreenIds::kTileset, u"Bắt đầu tileset"_s, u"Vẽ ô 16 px và thử ghép bản đồ ngay trên máy."_s, u"tile 8 · 16 · 32 px"_s},
  };
  return entries;
}

// There is no two-column step, which would leave the third card alone in its row: 640 gives three
// columns, 639 gives one.
int EmptyBody::entryColumnsFor(double width) { return width >= kThreeColumnWidth ? 3 : 1; }

EmptyBody::EmptyBody(QWidget* parent) : LibraryBody(parent) {
  auto* intro = new QWidget;
  auto* column = new QVBoxLayout(intro);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new EmptyArt(intro), 0, Qt::AlignHCenter);
  column->addSpacing(kIntroGap);
  auto* title = new QvStyledText(u"Chưa có dự án nào"_s, QvType::title(), intro);
  title->setAlignment(Qt::AlignHCenter);
  title->setHeading(true);
  column->addWidget(title);
  column->addSpacing(kTitleGap);
  auto* text = new QvStyledText(
      u"Tạo canvas đầu tiên, mở một sprite có sẵn, hoặc thử vẽ lại chú hiệp sĩ mẫu để làm quen với bút và tẩy."_s,
      QvType::body(), intro);
  text->setAlignment(Qt::AlignHCenter);
  text->setMaxWidth(kTextMaxWidth);
  text->setMaximumWidth(kTextMaxWidth);
  // setAlignment() centres the lines within the block; this alignment centres the block itself
  // when the column is wider than 520.
  column->addWidget(text, 0, Qt::AlignHCenter);
  column->addSpacing(kIntroGap);

  auto* buttons = new QWidget(intro);
  auto* wrap = new QvWrapLayout(kButtonGap, kButtonGap, buttons);
  auto* first = new QvButton(u"Tạo canvas đầu tiên"_s, QvButtonVariant::primary, QvButtonSize::large, buttons);
  first->setObjectName(ScreenIds::navKey(ScreenIds::kNewCanvas));
  first->setIcon(QvIcons::plus());
  // The callback is looked up at the press, not now: state_ is still empty here, and later states
  // need no rewiring.
  first->setOnPressed([this] {
    callCopy(state_.onNewCanvas);
  });
  wrap->addWidget(first);
  knight_ = new QvButton(u"Mở mẫu hiệp sĩ 16×16"_s, QvButtonVariant::secondary, QvButtonSize::large, buttons);
  knight_->setObjectName(ScreenIds::navKey(ScreenIds::kMain));
  wrap->addWidget(knight_);
  // Caps the box at the width the wrap layout asks for, so the pair is centred as a group. It has
  // to come after both buttons are added, or the hint would miss one.
  buttons->setMaximumWidth(wrap->sizeHint().width());
  column->addWidget(buttons, 0, Qt::AlignHCenter);

  grid_ = new CardGrid(&EmptyBody::entryColumnsFor);
  std::vector<QWidget*> cards;
  for (const EmptyEntry& entry : entries()) {
    cards.push_back(entryCard(entry, [this, id = entry.id] {
      callCopy(state_.onEntry, id);
    }));
  }
  grid_->setCards(cards);
  auto* limited = new QWidget;
  auto* limit = new QHBoxLayout(limited);
  limit->setContentsMargins(0, 0, 0, 0);
  limit->setSpacing(0);
  // Centred and at most 900 wide: the stretches beside it take what the grid may not.
  grid_->setMaximumWidth(kEntryGridMaxWidth);
  limit->addStretch(1);
  // The weights 1 : 100 : 1 give the grid nearly the whole row while it is below its maximum: 510
  // px split into about 5, 500 and 5.
  limit->addWidget(grid_, 100);
  limit->addStretch(1);

  panes_ = new PagePanes(intro, limited, kPartsGap, true, true, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panes_);
  // The empty state has no onKnightSample, so the knight button starts without a handler until the
  // owner supplies a state.
  setState({});
}

// A running sample and an absent callback are treated alike: the button loses its handler, which
// prevents a second start while the first is under way.
void EmptyBody::setState(State state) {
  state_ = std::move(state);
  if (state_.busy || !state_.onKnightSample) {
    knight_->setOnPressed(nullptr);
  } else {
    knight_->setOnPressed([this] {
      callCopy(state_.onKnightSample);
    });
  }
}

// Around a hinge the margin is 24 at every window size; without one galleryMargin() gives 16 or
// 32.
void EmptyBody::setBodyInfo(const QvBodyInfo& info) {
  panes_->arrange(info.hinge, info.hinge ? kSplitMargin : galleryMargin(info));
}

}  // namespace quorvel
