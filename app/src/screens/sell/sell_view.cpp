/*
 * Shows the sell form and its side panel from one State value and reports input through the
 * callbacks in it. The constructor builds what lasts: the scaffold, the section slots and the two
 * price fields. setState() stores the new state, then syncForm() and syncAside() rebuild the
 * tiles, cards, options and preview from it. The draft is kept by the caller, so a pick shows only
 * when the next state arrives. The price fields are the exception: they keep their own text, and
 * setState() never writes to them, which leaves the cursor and half-typed input alone.
 */
#include "app/src/screens/sell/sell_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/data/community/community_vocabulary.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/community/column_flow.h"
#include "app/src/screens/community/community_blocks.h"
#include "app/src/screens/community/community_choices.h"
#include "app/src/screens/community/community_labels.h"
#include "app/src/screens/community/community_look.h"
#include "app/src/screens/community/community_project_card.h"
#include "app/src/screens/kit_panel/check_box_paint.h"
#include "app/src/util/currency_text.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_face.h"
#include "design/src/widgets/qv_text_field.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kSectionGap = 22;
constexpr int kTileHeight = 70;
constexpr int kTileThumb = 48;
constexpr int kOptionHeight = 48;
// Used only for the text of the fee label. The amount beside it comes from draft.feeVnd(), so the
// two have to change together.
constexpr int kFeePercent = 15;

// The conversion to double loses nothing for prices typed here: nine digits are far below the 2^53
// up to which a double holds whole numbers exactly.
QString money(Vnd vnd) { return formatVnd(static_cast<double>(vnd)); }

// The label is made without a parent and belongs to the layout's widget once it is added. The key
// is optional and becomes the object name.
QvStyledText* text(const QString& value, const QvTextStyle& style, const QString& key = {}) {
  auto* label = new QvStyledText(value, style);
  if (!key.isEmpty()) label->setObjectName(key);
  return label;
}

void paintChoiceBox(QPainter& painter, const QRectF& box, bool selected) {
  painter.setRenderHint(QPainter::Antialiasing);
  // Moved in by half a pixel on each side, where a one-pixel line covers whole pixels instead of
  // blurring over two. A box of 200 by 70 gives an inner one of 199 by 69.
  const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
  if (selected) {
    QvPainting::roundedBox(painter, inner, 10, CommunityTones::at(CommunityTones::kAccent, 26), CommunityTones::at(CommunityTones::kAccent, 140));
  } else {
    QvPainting::roundedBox(painter, inner, 10, CommunityTones::card(), CommunityTones::border());
  }
}

// A project tile: the sprite in a dark square, the id in monospace and the meta line.
QvTapArea* projectTile(const SellableProject& project, bool selected, std::function<void()> onTap) {
  auto* tile = new QvTapArea;
  tile->setObjectName(u"sell-project-"_s + project.id);
  tile->setSemanticLabel(project.id);
  tile->setSelected(selected);
  tile->setMinSize({44, 44});
  tile->setBorderRadius(10);
  tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The same margin serves above, below and left of the sprite: (70 - 48) / 2 = 11. The text then
  // starts at 11 + 48 + 12 = 71.
  const int pad = (kTileHeight - kTileThumb) / 2;
  // The painter runs long after this function returns, when the list that held the project may
  // have been replaced, so the project is captured by copy.
  auto* face = new QvTapFace(tile, 0, kTileHeight, [project, selected, pad](QPainter& painter, const QRectF& box, const QvInteraction&) {
    paintChoiceBox(painter, box, selected);
    QvPainting::roundedBox(painter, QRectF(pad, pad, kTileThumb, kTileThumb), 8, CommunityTones::deep());
    const double left = pad + kTileThumb + 12;
    // On a tile 200 wide the text gets 200 - 71 - 11 = 118. The lower bound keeps the width from
    // going negative while a layout is still very narrow.
    const QRectF column(left, pad, std::max(0.0, box.width() - left - pad), kTileThumb);
    const QvTextStyle id = QvType::mono13().withWeight(600);
    const QvTextStyle meta = QvType::caption().withSize(12);
    // Centres the two lines and the 2 px between them as one block. With line heights of 18 and 16
    // the spare space is 48 - 36 = 12, so the id starts at 11 + 6 = 17 and the meta line at 37.
    const double top = column.top() + (column.height() - id.lineHeightPx() - 2 - meta.lineHeightPx()) / 2;
    QvText::draw(painter, QRectF(left, top, column.width(), id.lineHeightPx()), project.id, id, CommunityTones::text(), QvTextOptions::oneLine());
    QvText::draw(painter, QRectF(left, top + id.lineHeightPx() + 2, column.width(), meta.lineHeightPx()), project.meta, meta,
                 CommunityTones::muted(), QvTextOptions::oneLine());
  });
  // The thumbnail is a child widget of the face, so it appears above the dark square painted there
  // and needs the same geometry.
  auto* thumb = new community::SpriteThumb(project.sprite, 3, false, face);
  thumb->setGeometry(pad, pad, kTileThumb, kTileThumb);
  tile->setOnTap(std::move(onTap));
  return tile;
}

// An option of what buyers receive: the check box, the label and the detail (or why it does not apply).
QvTapArea* optionItem(ListingOption option, bool ticked, bool disabled, std::function<void()> onTap) {
  auto* item = new QvTapArea;
  item->setObjectName(u"sell-option-"_s + ListingOptions::name(option));
  item->setSemanticLabel(ListingOptions::label(option));
  item->setSelected(ticked);
  item->setMinSize({44, 44});
  item->setBorderRadius(10);
  item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  const QString label = ListingOptions::label(option);
  // For a disabled option the second line gives the reason in place of the usual detail.
  const QString detail = disabled ? u"không áp dụng khi bán"_s : ListingOptions::detail(option);
  new QvTapFace(item, 0, kOptionHeight, [label, detail, ticked, disabled](QPainter& painter, const QRectF& box, const QvInteraction&) {
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), 10, CommunityTones::card(), CommunityTones::border());
    // The 22 px box is centred in the height: (48 - 22) / 2 = 13. Its right edge is at 34, so the
    // text starts at 46 and is the item's width less 58.
    const QRectF check(12, (box.height() - 22) / 2, 22, 22);
    paintCheckBox(painter, check, ticked, 5, 16, 1.5);
    const double left = check.right() + 12;
    const double width = std::max(0.0, box.width() - left - 12);
    const QvTextStyle title = QvType::bodySmall().withWeight(600);
    const QvTextStyle caption = QvType::caption().withSize(11);
    const double top = (box.height() - title.lineHeightPx() - caption.lineHeightPx()) / 2;
    QvText::draw(painter, QRectF(left, top, width, title.lineHeightPx()), label, title,
                 disabled ? CommunityTones::muted() : CommunityTones::text(), QvTextOptions::oneLine());
    QvText::draw(painter, QRectF(left, top + title.lineHeightPx(), width, caption.lineHeightPx()), detail, caption,
                 CommunityTones::muted(), QvTextOptions::oneLine());
  });
  // Without a handler the item does not report taps, so a disabled option cannot reach the draft
  // from here.
  if (!disabled) item->setOnTap(std::move(onTap));
  return item;
}

// A section: its heading and its body, the next one 22 below.
QWidget* section(const QString& title, QWidget* body) {
  // Heading and body become children of the box through its layout, so deleting the box deletes
  // both. That is how the free licence section is removed in one step.
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new CommunitySection(title));
  column->addWidget(body);
  return box;
}

// The dark area of the preview card, rounded at the top: the sprite centred, "remix được" in the corner.
class PreviewArt : public QWidget {
 public:
  PreviewArt(PreviewSprite sprite, bool remix) {
    setFixedHeight(200);
    thumb_ = new community::SpriteThumb(sprite, 10, false, this);
    // Created only for a draft that allows remixing; otherwise tag_ stays null and resizeEvent()
    // has to test it.
    if (remix) tag_ = new CommunityTag(u"remix được"_s, true, this);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    // The sprite keeps its hinted size and is centred by hand, as there is no layout here. At a
    // width of 300 a hint of 160 by 160 lands at x 70 and y 20.
    const QSize hint = thumb_->sizeHint();
    thumb_->setGeometry((width() - hint.width()) / 2, (height() - hint.height()) / 2, hint.width(), hint.height());
    if (tag_) tag_->setGeometry(width() - 10 - tag_->sizeHint().width(), 10, tag_->sizeHint().width(), tag_->sizeHint().height());
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free at the left, top and right for the border of the panel around it. The
    // radius of 11 is that panel's 12 less this pixel. The bottom is not inset because the info
    // lines follow there.
    fillRoundedTop(painter, QRectF(rect()).adjusted(1, 1, -1, 0), 11, CommunityTones::deep());
  }

 private:
  community::SpriteThumb* thumb_ = nullptr;
  CommunityTag* tag_ = nullptr;
};

}  // namespace

SellView::SellView(const QString& personalText, const QString& commercialText, QWidget* parent) : QWidget(parent) {
  const auto priceField = [](const QString& key, const QString& initial) {
    auto* field = new QvTextField;
    field->setMono(true);
    field->setFieldKey(key);
    // Allows up to nine digits and also none, so a field can be cleared while typing. The largest
    // price is thus 999999999, and neither a sign nor a separator can be entered.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), field));
    field->editor()->setInputMethodHints(Qt::ImhDigitsOnly);
    // Set before the change handlers are attached below, so filling in the first text is not
    // reported as an edit.
    field->editor()->setText(initial);
    return field;
  };
  personal_ = priceField(u"sell-price-personal-field"_s, personalText);
  commercial_ = priceField(u"sell-price-commercial-field"_s, commercialText);
  // The callback leads back into setState(), which replaces state_ while the call is still
  // running, hence the call through callCopy. The function is looked up at the time of typing, so
  // the handler need not be attached again.
  personal_->setOnChanged([this](const QString& value) {
    callCopy(state_.onPersonalText, value);
  });
  commercial_->setOnChanged([this](const QString& value) {
    callCopy(state_.onCommercialText, value);
  });

  auto* form = new QWidget;
  auto* column = new QVBoxLayout(form);
  column->setContentsMargins(28, 24, 28, 28);
  column->setSpacing(kSectionGap);
  projects_ = new ColumnFlow({560, 3, 1, 10, 10});
  modes_ = new ColumnFlow({560, 2, 1, 12, 10});
  prices_ = new ColumnFlow({560, 2, 1, 12, 10});
  // The price cards are set once and not rebuilt in syncForm(), since they hold the lasting text
  // fields.
  prices_->setChildren({priceCard(u"Cá nhân"_s, u"Game phi thương mại, game jam, học tập"_s, u"sell-price-personal"_s, personal_),
                        priceCard(u"Thương mại"_s, u"Bán game, không giới hạn số bản"_s, u"sell-price-commercial"_s, commercial_)});
  options_ = new ColumnFlow({560, 2, 1, 10, 8});
  column->addWidget(section(u"1 · Dự án"_s, projects_));
  column->addWidget(section(u"2 · Hình thức"_s, modes_));
  paidSection_ = section(u"3 · Giá theo giấy phép"_s, prices_);
  column->addWidget(paidSection_);
  // An empty box that keeps the place between the prices and the options. The free licence section
  // is added into it later and so appears in the right spot of the column.
  auto* freeBox = new QWidget;
  freeHolder_ = new QVBoxLayout(freeBox);
  freeHolder_->setContentsMargins(0, 0, 0, 0);
  column->addWidget(freeBox);
  column->addWidget(section(u"4 · Người nhận được gì"_s, options_));
  column->addStretch(1);

  auto* asideBox = new QWidget;
  aside_ = new QVBoxLayout(asideBox);
  aside_->setContentsMargins(0, 0, 0, 0);

  auto* draft = new QvButton(u"Lưu nháp"_s, QvButtonVariant::secondary, QvButtonSize::small);
  draft->setObjectName(u"sell-draft"_s);
  draft->setOnPressed([this] {
    callCopy(state_.onSaveDraft);
  });
  ToolScaffold::Parts parts;
  parts.workspace = scrollingColumn(form);
  parts.panel = asideBox;
  parts.actions = {draft};
  // Starts with an empty state; its missing onBack is what tells setState() that the frame has not
  // been filled yet.
  scaffold_ = new ToolScaffold(parts, {});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scaffold_);
}

QWidget* SellView::priceCard(const QString& title, const QString& note, const QString& key, QvTextField* field) {
  auto* card = new RoundedPanel(CommunityTones::card(), CommunityTones::border(), 10, 14);
  card->setObjectName(key);
  card->column()->addWidget(text(title, QvType::body().withWeight(600)));
  card->column()->addSpacing(2);
  card->column()->addWidget(text(note, QvType::caption().withSize(12)));
  card->column()->addSpacing(10);
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  row->addWidget(field, 1);
  row->addWidget(text(u"₫"_s, QvType::mono15().withColor(CommunityTones::soft())), 0, Qt::AlignVCenter);
  card->column()->addLayout(row);
  // Takes up spare height, so the content stays at the top when a card is made taller than it
  // needs.
  card->column()->addStretch(1);
  return card;
}

void SellView::setState(State state) {
  // Has to be worked out before state_ is overwritten, as it compares the old notice with the new
  // one. The frame is set on the first call and when the notice changes; ordinary edits leave it
  // alone.
  const bool frameChanged = !scaffold_->state().onBack || state.notice != state_.notice;
  state_ = std::move(state);
  if (frameChanged) {
    ToolScaffold::State frame;
    frame.backLabel = u"Studio"_s;
    frame.backKey = ScreenIds::navKey(ScreenIds::kStudio);
    // Reads state_ when it is called. The frame can thus stay in place over many states and still
    // reach the newest callback; the submit shortcut below works the same way.
    frame.onBack = [this] {
      callCopy(state_.onBack);
    };
    frame.title = u"Đăng dự án lên cộng đồng"_s;
    frame.notice = state_.notice;
    frame.panelWidth = kPanelWidth;
    frame.panelPadding = QMargins(24, 24, 28, 24);
    const auto submit = [this] {
      callCopy(state_.onSubmit);
    };
    // Return and the keypad's Enter are separate keys in Qt, so both are registered, each with the
    // chords that KeyChord::command gives for it.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      for (const KeyChord& chord : KeyChord::command(key)) frame.shortcuts.emplace_back(chord, submit);
    }
    scaffold_->setState(std::move(frame));
  }
  syncForm();
  syncAside();
}

void SellView::syncForm() {
  const ListingDraft& draft = state_.draft;
  std::vector<QWidget*> tiles;
  for (const SellableProject& project : state_.projects) {
    // Selection follows the draft's id and not state_.selected, so no tile is marked while the id
    // is not in the list.
    tiles.push_back(projectTile(project, project.id == draft.projectId, callbackOf(state_.onPickProject, project.id)));
  }
  // From 560 px the tiles share one row.
  projects_->setWide(static_cast<int>(tiles.size()));
  projects_->setChildren(std::move(tiles));

  std::vector<QWidget*> modes;
  for (ListingMode mode : kListingModes) {
    auto* card = new RadioCard({mode == draft.mode, ListingModes::label(mode), std::nullopt, ListingModes::detail(mode)},
                               callbackOf(state_.onMode, mode));
    card->setObjectName(u"sell-mode-"_s + ListingModes::name(mode));
    modes.push_back(card);
  }
  modes_->setChildren(std::move(modes));

  const bool paid = draft.mode == ListingMode::paid;
  paidSection_->setVisible(paid);
  // Removed on each pass, even if the mode did not change, and built again below for a free draft.
  // Setting the pointer to null keeps a later pass in paid mode from retiring the same widget
  // twice.
  if (freeSection_) retire(freeSection_);
  freeSection_ = nullptr;
  if (!paid) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    std::vector<QvSegment> segments;
    // The enum's integer value is the segment's id; the change handler casts it back to
    // FreeLicense, so both ends must use the same mapping.
    for (FreeLicense license : kFreeLicenses) segments.push_back({static_cast<int>(license), FreeLicenses::label(license), {}});
    auto* control = new QvSegmented(std::move(segments), static_cast<int>(draft.freeLicense), 52);
    control->setObjectName(u"sell-free-license"_s);
    control->setMaximumWidth(520);
    // A pick comes back through setState() and retires this very control while its handler is
    // running. The handler holds its own copy of the callback, independent of the state_ being
    // replaced.
    const auto onLicense = state_.onFreeLicense;
    control->setOnChanged([onLicense](const QVariant& value) {
      if (onLicense) onLicense(static_cast<FreeLicense>(value.toInt()));
    });
    column->addWidget(control);
    column->addWidget(text(FreeLicenses::detail(draft.freeLicense), QvType::caption(), u"sell-free-detail"_s));
    freeSection_ = section(u"3 · Giấy phép miễn phí"_s, body);
    freeHolder_->addWidget(freeSection_);
  }

  std::vector<QWidget*> options;
  for (ListingOption option : kListingOptions) {
    const bool disabled = option == ListingOption::tip && paid;
    // In a paid draft the tip option is shown unticked even if the draft's set contains it. Only
    // the display changes here; the set is not touched.
    const bool ticked = !disabled && draft.options.contains(option);
    options.push_back(optionItem(option, ticked, disabled, callbackOf(state_.onToggleOption, option)));
  }
  options_->setChildren(std::move(options));
}

void SellView::syncAside() {
  // The whole panel body is replaced on each state, so widgets inside it must not be kept between
  // calls. It holds no input fields, so no typed text is lost.
  if (asideBody_) retire(asideBody_);
  asideBody_ = new QWidget;
  auto* column = new QVBoxLayout(asideBody_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  const ListingDraft& draft = state_.draft;
  const bool paid = draft.mode == ListingMode::paid;

  column->addWidget(new CommunitySection(u"Hiển thị trong cộng đồng"_s));
  auto* card = new RoundedPanel(CommunityTones::card(), CommunityTones::border(), 12, 0);
  card->setObjectName(u"sell-preview"_s);
  // With no project to show, the preview uses the knight sprite and, further down, empty texts.
  card->column()->addWidget(new PreviewArt(state_.selected ? state_.selected->sprite : PreviewSprite::knight,
                                           draft.options.contains(ListingOption::remix)));
  auto* info = new QWidget;
  auto* lines = new QVBoxLayout(info);
  lines->setContentsMargins(14, 12, 14, 12);
  lines->setSpacing(0);
  lines->addWidget(text(state_.selected ? state_.selected->title : QString(), QvType::body().withWeight(600)));
  lines->addSpacing(4);
  lines->addWidget(text(u"Bạn · "_s + (state_.selected ? state_.selected->meta : QString()), QvType::caption().withSize(12)));
  lines->addSpacing(8);
  // The card shows the lower of the two licence prices after the word for "from": 25000 and 79000
  // give 25000. A free draft passes 0 whatever prices it still holds.
  auto* price = new PriceLabel(paid ? std::min(draft.personalPriceVnd, draft.commercialPriceVnd) : 0, u"từ "_s);
  price->setObjectName(u"sell-preview-price"_s);
  lines->addWidget(price, 0, Qt::AlignLeft);
  card->column()->addWidget(info);
  column->addWidget(card);

  // The earnings are worked out for the commercial licence alone and are left out for a free
  // draft. Fee and net both come from the draft, so this code does no arithmetic on them.
  if (paid) {
    column->addSpacing(14);
    auto* earnings = new RoundedPanel(CommunityTones::deep(), CommunityTones::border(), 12, 14);
    earnings->column()->addWidget(new CommunitySection(u"Mỗi lượt bán giấy phép thương mại"_s));
    earnings->column()->addWidget(new KeyValueRow({u"Giá bán"_s, money(draft.commercialPriceVnd), true, false, std::nullopt}));
    auto* fee = new KeyValueRow({u"Phí nền tảng ("_s + QString::number(kFeePercent) + u"%)"_s, u"− "_s + money(draft.feeVnd()), true,
                                 false, std::nullopt});
    fee->setObjectName(u"sell-fee"_s);
    earnings->column()->addWidget(fee);
    earnings->column()->addSpacing(6);
    earnings->column()->addWidget(new QvDivider(Qt::Horizontal));
    earnings->column()->addSpacing(6);
    auto* net = new KeyValueRow({u"Bạn nhận"_s, money(draft.netVnd()), true, true, QColor::fromRgba(CommunityTones::kSuccess)});
    net->setObjectName(u"sell-net"_s);
    earnings->column()->addWidget(net);
    column->addWidget(earnings);
  }
  column->addSpacing(20);
  if (state_.sent) {
    auto* sent = new RoundedPanel(CommunityTones::at(CommunityTones::kSuccess, 28), CommunityTones::at(CommunityTones::kSuccess, 115), 10, 12);
    sent->setObjectName(u"sell-sent"_s);
    sent->column()->addWidget(text(u"Đã gửi — đang chờ duyệt, thường trong 24 giờ"_s,
                                   QvType::bodySmall().withColor(QColor::fromRgba(CommunityTones::kSuccess))));
    column->addWidget(sent);
    column->addSpacing(12);
  }
  if (state_.priceError) {
    column->addWidget(text(*state_.priceError, QvType::bodySmall().withColor(QColor::fromRgba(CommunityTones::kDanger)), u"sell-price-error"_s));
    column->addSpacing(8);
  }
  column->addWidget(text(u"Chỉ đăng tác phẩm bạn tự vẽ hoặc có quyền bán. Tin đăng vi phạm bản quyền sẽ bị gỡ."_s,
                         QvType::caption().withSize(12).withHeight(1.5)));
  column->addSpacing(14);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(10);
  buttons->addWidget(keyedButton(u"Xem trước trang"_s, QvButtonVariant::secondary, QvButtonSize::large,
                                 ScreenIds::navKey(ScreenIds::kCommunity), callbackOf(state_.onPreviewPage), true), 1);
  // A sent draft becomes submittable again after an edit, because the screen then clears sent.
  // Until then, or while a price is too low, the button gets an empty function in place of the
  // callback.
  const bool canSubmit = !state_.sent && !state_.priceError;
  buttons->addWidget(keyedButton(state_.sent ? u"Đã gửi duyệt"_s : u"Gửi duyệt"_s, QvButtonVariant::primary, QvButtonSize::large,
                                 u"sell-submit"_s, canSubmit ? callbackOf(state_.onSubmit) : std::function<void()>(), true), 1);
  column->addLayout(buttons);
  column->addStretch(1);
  aside_->addWidget(asideBody_);
}

}  // namespace quorvel
