/*
 * Turns each State into widgets in two passes: rebuild() makes a new tree when the structure has
 * changed, then sync() writes the values into the widgets that exist. A rebuild must be followed
 * by sync(), since fresh cards, chips and texts start unmarked and empty. Controls report through
 * the callbacks in state_, looked up when they fire, so a new State brings new handlers without
 * rewiring; the send control instead gets its handler from sync(). The view does not edit state_
 * on a click: the page answers with another State. A resize runs the same two passes when it
 * changes the arrangement.
 */
#include "app/src/screens/publish/publish_view.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVariantAnimation>  // qv_skeleton.h holds a QPointer to one
#include <QVBoxLayout>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/clear_column.h"
#include "app/src/screens/library/library_cards.h"
#include "app/src/screens/publish/publish_parts.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_divider.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_hinge_split.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_retire.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_skeleton.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

QvStyledText* caption500(const QString& text) {
  return new QvStyledText(text, QvType::caption().withWeight(500).withColor(QvColors::textStrong));
}

// Muted leaves the switch instead of returning, so the last line also gives a colour for a value
// outside the enum.
QColor hintColor(PublishView::HintTone tone) {
  switch (tone) {
    case PublishView::HintTone::error: return QColor::fromRgba(QvColors::error);
    case PublishView::HintTone::sending: return QColor::fromRgba(QvColors::accent);
    case PublishView::HintTone::muted: break;
  }
  return QColor::fromRgba(QvColors::textMuted);
}

}  // namespace

// The list is built on the first call and shared afterwards. Its order matters beyond display:
// sync() pairs chip i with entry i, so form() must create the chips from this same list.
const QStringList& PublishView::tagChoices() {
  static const QStringList tags = {u"retro"_s,  u"tối"_s,      u"ấm"_s,      u"lạnh"_s,
                                   u"pastel"_s, u"tự nhiên"_s, u"fantasy"_s, u"sci-fi"_s};
  return tags;
}

// The side margin depends on the window: 700 is narrow and gives 676, 760 is not and gives 696,
// 1104 and wider give 1040. A window of 10 would give -14, which the clamp raises to 0, so the
// result can go straight to setFixedWidth.
int PublishView::dialogWidth(int windowWidth) {
  const bool narrow = windowWidth < kNarrowWidth;
  return std::clamp(windowWidth - (narrow ? 24 : 64), 0, kMaxDialogWidth);
}

// Only the backdrop, the empty layer and the two text fields are made here; the dialog waits for
// the first setState(). The fields have no parent until form() places them, and they are reused by
// later builds so that their text, and the description's in particular, is not lost.
PublishView::PublishView(QWidget* parent) : QWidget(parent) {
  backdrop_ = new PublishBackdrop(this);
  layer_ = new QVBoxLayout(this);
  layer_->setContentsMargins(0, 0, 0, 0);
  name_ = new QvTextField;
  name_->setLabel(u"Tên hiển thị"_s);
  name_->setFieldKey(u"publish-title"_s);
  name_->setOnChanged([this](const QString& text) {
    // The flag separates typing from the text that sync() writes; without it the page would be
    // told of its own change.
    if (!applyingName_) callCopy(state_.onName, text);
  });
  description_ = new QPlainTextEdit;
  description_->setObjectName(u"publish-description"_s);
  description_->setPlaceholderText(u"Bảng màu này hợp với loại game nào?"_s);
  description_->setTabChangesFocus(true);
  QFont font = QvType::bodySmall().font();
  description_->setFont(font);
  // Two lines of 22 px (14 × 1.5714) inside insets of 10.
  description_->setFixedHeight(2 * 22 + 20 + 2);
  // The padding of 9 and the border of 1 make up the inset of 10 that the fixed height of 66
  // counts on, so change them together.
  description_->setStyleSheet(
      u"QPlainTextEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 9px 11px; }"
      "QPlainTextEdit:focus { border-color: %4; }"_s.arg(QColor(QvColors::inset).name(), QColor(QvColors::textStrong).name(),
                                                          QColor(QvColors::border).name(), QColor(QvColors::accent).name()));
}

// The fields are out of the tree between two builds; then nothing else deletes them.
PublishView::~PublishView() {
  // The confirmation is built without form(), so both fields are parentless for as long as it
  // shows. A field that sits in a form has a parent, and Qt deletes it with that parent.
  if (!name_->parentWidget()) delete name_;
  if (!description_->parentWidget()) delete description_;
}

// Null before the first build and after the control has been destroyed, so callers must check it.
PublishSubmit* PublishView::submit() const { return submit_; }

// These three read the text from the widgets, not from state_, and give an empty string when the
// widget does not exist.
QString PublishView::hintText() const { return hint_ ? hint_->text() : QString(); }
QString PublishView::previewTitle() const { return previewTitle_ ? previewTitle_->text() : QString(); }
QString PublishView::previewMeta() const { return previewMeta_ ? previewMeta_->text() : QString(); }

// A hinge that crosses this view wins over its width, so a view 600 wide on a hinge is not narrow.
// The hinge test needs the view's corner in window coordinates, hence mapTo. Without a hinge, 759
// is narrow and 760 is wide.
PublishView::Arrangement PublishView::arrangementFor() const {
  const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
  if (info.hasVerticalHinge() && info.hingeIn(mapTo(window(), QPoint(0, 0)), size())) return Arrangement::hinge;
  return width() < kNarrowWidth ? Arrangement::narrow : Arrangement::wide;
}

void PublishView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  backdrop_->setGeometry(rect());
  // The backdrop is a sibling of the dialog's body and fills the whole view, so it has to stay at
  // the bottom of the stack or it would cover the dialog.
  backdrop_->lower();
  // Before the first setState() there is no content to arrange.
  if (!built_) return;
  // Crossing a limit, such as going from 800 to 750, needs another tree; sync() then fills it from
  // the State already held.
  if (arrangementFor() != arrangement_) {
    rebuild();
    sync();
  } else if (arrangement_ != Arrangement::hinge && dialog_) {
    // Within the same arrangement the width alone is adjusted, which keeps the widgets and the
    // focus. Around a hinge the split sets the widths, so no fixed width is applied.
    dialog_->setFixedWidth(dialogWidth(width()));
  }
}

void PublishView::setState(State state) {
  state_ = std::move(state);
  QStringList mine;
  for (const MyPalette& palette : state_.mine) mine << palette.id;
  // Palettes are compared by id and in order: adding, removing or moving one rebuilds, a change in
  // its other data alone does not. The arrangement is tested too, because it can differ from the
  // built one without a resize of this view.
  if (!built_ || mine != builtMine_ || state_.published.has_value() != builtPublished_ ||
      arrangementFor() != arrangement_) {
    rebuild();
  }
  sync();
}

// Replaces the whole body. The built... values are recorded first, because header() reads
// arrangement_ while the tree is being made and setState() compares against them later.
void PublishView::rebuild() {
  built_ = true;
  arrangement_ = arrangementFor();
  builtPublished_ = state_.published.has_value();
  builtMine_.clear();
  for (const MyPalette& palette : state_.mine) builtMine_ << palette.id;
  builtColors_.clear();
  // Both fields must leave the old body before it is retired, or they would go with it.
  name_->setParent(nullptr);
  description_->setParent(nullptr);
  if (body_) {
    layer_->removeWidget(body_);
    retire(body_);
  }
  // form() appends to these lists and sync() reads them by position, so leftovers from the old
  // tree would shift the indexes.
  mineCards_.clear();
  tagChips_.clear();
  // In the wide and narrow confirmation no preview is built; the null then makes sync() skip the
  // swatches instead of filling the retired holder.
  swatchHolder_ = nullptr;

  const bool published = builtPublished_;
  if (arrangement_ == Arrangement::hinge) {
    QVBoxLayout* first = nullptr;
    QVBoxLayout* second = nullptr;
    // The margin is 0 on the side that faces the hinge: right for the form's pane, left for the
    // preview's.
    QWidget* formPane = clearColumn(QMargins(16, 24, 0, 24), 0, first);
    QWidget* sidePane = clearColumn(QMargins(0, 24, 16, 24), 0, second);
    QVBoxLayout* formInset = nullptr;
    // done() brings its own margins, so formInset stays null when published and the next line adds
    // no form. The preview stays in the other pane in both phases, while the footer goes once the
    // palette is sent.
    QWidget* formBody = published ? done() : clearColumn(QMargins(20, 22, 20, 22), 0, formInset);
    if (formInset) formInset->addWidget(form(true));
    dialog_ = dialogBox(true, formBody);
    first->addWidget(dialog_);
    first->addStretch(1);
    QVBoxLayout* sideColumn = nullptr;
    QWidget* sideBody = clearColumn({}, 0, sideColumn);
    QVBoxLayout* previewInset = nullptr;
    sideColumn->addWidget(clearColumn(QMargins(20, 22, 20, 22), 0, previewInset));
    previewInset->addWidget(previewCard());
    if (!published) sideColumn->addWidget(footer(true));
    second->addWidget(dialogBox(false, sideBody));
    second->addStretch(1);
    const QvAdaptiveInfo info = QvAdaptiveInfo::of(this);
    // The split gets the hinge in the same coordinates that arrangementFor() tested, so both agree
    // on where it lies.
    body_ = new QvHingeSplit(clearScroll(formPane), clearScroll(sidePane), info.hingeIn(mapTo(window(), QPoint(0, 0)), size()), 12);
  } else {
    const bool narrow = arrangement_ == Arrangement::narrow;
    QWidget* inner = nullptr;
    if (published) {
      inner = done();
    } else {
      QVBoxLayout* column = nullptr;
      inner = clearColumn({}, 0, column);
      auto* parts = new QWidget;
      // The same 20 or 28 is used by header() and footer(), which keeps the left edges of title,
      // form and hint in line.
      const int side = narrow ? 20 : 28;
      if (narrow) {
        auto* stack = new QVBoxLayout(parts);
        stack->setContentsMargins(side, 22, side, 22);
        stack->setSpacing(22);
        stack->addWidget(form(true));
        stack->addWidget(previewCard());
      } else {
        auto* row = new QHBoxLayout(parts);
        row->setContentsMargins(side, 22, side, 22);
        row->setSpacing(28);
        // The preview keeps 300 and the form takes the rest. With a dialog of 1040 that leaves at
        // most 1040 - 56 - 28 - 300 = 656 for the form.
        row->addWidget(form(false), 1);
        QWidget* preview = previewCard();
        preview->setFixedWidth(300);
        row->addWidget(preview, 0, Qt::AlignTop);
      }
      column->addWidget(parts);
      column->addWidget(footer(narrow));
    }
    dialog_ = dialogBox(true, inner);
    dialog_->setFixedWidth(dialogWidth(width()));
    QVBoxLayout* outer = nullptr;
    QWidget* page = clearColumn(QMargins(0, narrow ? 12 : 64, 0, narrow ? 12 : 64), 0, outer);
    outer->addWidget(dialog_, 0, Qt::AlignHCenter);
    // The stretch takes the spare height, so a short dialog stays at the top instead of growing to
    // fill the page.
    outer->addStretch(1);
    body_ = clearScroll(page);
  }
  layer_->addWidget(body_);
  backdrop_->lower();
}

// Around a hinge this runs twice, and only the form's box gets the header, so there is one title
// and one close button.
QWidget* PublishView::dialogBox(bool withHeader, QWidget* body) {
  auto* box = new PublishDialogBox;
  if (withHeader) {
    box->column()->addWidget(header());
    box->column()->addWidget(new QvDivider(Qt::Horizontal));
  }
  box->column()->addWidget(body);
  return box;
}

QWidget* PublishView::header() {
  const bool compact = arrangement_ != Arrangement::wide;
  auto* bar = new QWidget;
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(compact ? 20 : 28, 18, 20, 16);
  row->setSpacing(12);
  auto* title = new QvStyledText(u"Chia sẻ bảng màu lên thư viện"_s,
                                 QvType::sans().withSize(20).withWeight(700).withColor(QvColors::textStrong));
  title->setHeading(true);
  row->addWidget(title, 1, Qt::AlignVCenter);
  auto* close = new QvIconButton(QvIcons::close(), u"Đóng"_s);
  close->setObjectName(ScreenIds::navKey(ScreenIds::kLibrary));
  close->setBodySize(44);
  close->setIconSize(22);
  close->setOnPressed([this] {
    callCopy(state_.onClose);
  });
  row->addWidget(close, 0, Qt::AlignVCenter);
  return bar;
}

// Makes every control anew except the two text fields, which it takes back into the tree. It must
// not run for a published State, as rebuild() ensures.
QWidget* PublishView::form(bool compact) {
  QVBoxLayout* column = nullptr;
  QWidget* box = clearColumn({}, 0, column);

  column->addWidget(new QvSectionLabel(u"Bảng màu của bạn"_s));
  column->addSpacing(8);
  auto* cards = new QHBoxLayout;
  cards->setSpacing(8);
  for (int i = 0; i < int(state_.mine.size()); ++i) {
    // The index stays valid for the card's life, since any change in the ids or their order
    // rebuilds the cards.
    auto* card = new PublishMineCard(state_.mine[std::size_t(i)], [this, i] {
      callCopy(state_.onPick, i);
    });
    cards->addWidget(card, 1);
    mineCards_.emplace_back(card);
  }
  column->addLayout(cards);

  column->addSpacing(18);
  column->addWidget(name_);
  // Qt hides a widget whose parent changes, so the field has to be shown again. This comes after
  // addWidget, because showing it without a parent would open it as a window of its own.
  name_->show();

  column->addSpacing(18);
  column->addWidget(caption500(u"Mô tả ngắn"_s));
  column->addSpacing(6);
  column->addWidget(description_);
  description_->show();

  column->addSpacing(18);
  column->addWidget(caption500(u"Thẻ (tối đa 4)"_s));
  column->addSpacing(8);
  auto* chips = new QWidget;
  auto* wrap = new QvWrapLayout(8, 8, chips);
  for (const QString& tag : tagChoices()) {
    auto* chip = new PublishTagChip(tag, [this, tag] {
      callCopy(state_.onToggleTag, tag);
    });
    wrap->addWidget(chip);
    tagChips_.emplace_back(chip);
  }
  column->addWidget(chips);

  column->addSpacing(18);
  std::vector<QvSegment> licenses;
  // Segments carry the enum as an int. The callbacks below cast it back and sync() selects by the
  // same int, so the three must use the same conversion.
  for (PublishLicense license : kPublishLicenses) licenses.push_back({int(license), PublishLicenses::label(license), {}});
  license_ = new QvSegmented(licenses, int(state_.license), 52);
  license_->setObjectName(u"publish-license"_s);
  license_->setOnChanged([this](const QVariant& value) {
    callCopy(state_.onLicense, PublishLicense(value.toInt()));
  });
  std::vector<QvSegment> visibilities;
  for (PublishVisibility visibility : kPublishVisibilities) {
    visibilities.push_back({int(visibility), PublishVisibilities::label(visibility), {}});
  }
  visibility_ = new QvSegmented(visibilities, int(state_.visibility), 52);
  visibility_->setObjectName(u"publish-visibility"_s);
  visibility_->setOnChanged([this](const QVariant& value) {
    callCopy(state_.onVisibility, PublishVisibility(value.toInt()));
  });
  // Joins a caption and its control into one widget, so that the two groups can be stacked or put
  // side by side without separating a control from its title.
  const auto titled = [](const QString& title, QWidget* control) {
    QVBoxLayout* inner = nullptr;
    QWidget* group = clearColumn({}, 0, inner);
    inner->addWidget(caption500(title));
    inner->addSpacing(8);
    inner->addWidget(control);
    return group;
  };
  if (compact) {
    column->addWidget(titled(u"Giấy phép"_s, license_));
    column->addSpacing(18);
    column->addWidget(titled(u"Ai xem được"_s, visibility_));
  } else {
    auto* choices = new QHBoxLayout;
    choices->setSpacing(16);
    choices->addWidget(titled(u"Giấy phép"_s, license_), 1, Qt::AlignTop);
    choices->addWidget(titled(u"Ai xem được"_s, visibility_), 1, Qt::AlignTop);
    column->addLayout(choices);
  }

  column->addSpacing(18);
  owns_ = new PublishOwnsCheck([this] {
    callCopy(state_.onToggleOwns);
  });
  column->addWidget(owns_);
  return box;
}

// Builds an empty frame: sync() fills the swatches, the title and the meta line. The swatches have
// a holder of their own so that they can be replaced without touching the rest of the card.
QWidget* PublishView::previewCard() {
  QVBoxLayout* column = nullptr;
  QWidget* box = clearColumn({}, 10, column);
  column->addWidget(new QvSectionLabel(u"Hiển thị trong thư viện"_s));

  QVBoxLayout* cardColumn = nullptr;
  QWidget* inside = clearColumn({}, 0, cardColumn);
  QVBoxLayout* swatchColumn = nullptr;
  swatchHolder_ = clearColumn(QMargins(12, 12, 12, 0), 0, swatchColumn);
  cardColumn->addWidget(swatchHolder_);
  QVBoxLayout* text = nullptr;
  cardColumn->addWidget(clearColumn(QMargins(12, 10, 12, 14), 4, text));
  previewTitle_ = new QvElidedLine(QString(), QvType::bodySmall().withWeight(600).withColor(QvColors::textStrong));
  previewTitle_->setObjectName(u"publish-preview-title"_s);
  text->addWidget(previewTitle_);
  previewMeta_ = new QvElidedLine(QString(), QvType::mono12().withColor(QvColors::textMuted));
  previewMeta_->setObjectName(u"publish-preview-meta"_s);
  text->addWidget(previewMeta_);
  column->addWidget(new LibraryCard(inside));

  auto* note = new QvStyledText(u"Bảng màu công khai được kiểm duyệt trong khoảng 1 ngày trước khi xuất hiện cho mọi người. "
                                "Bạn vẫn dùng được ngay."_s,
                                QvType::caption().withSize(12).withHeight(1.5).withColor(QvColors::textMuted));
  column->addWidget(note);
  return box;
}

QWidget* PublishView::footer(bool compact) {
  auto* bar = new QWidget;
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new QvDivider(Qt::Horizontal));
  auto* row = new QHBoxLayout;
  row->setContentsMargins(compact ? 20 : 28, 16, compact ? 20 : 28, 20);
  row->setSpacing(10);
  hint_ = new QvStyledText(QString(), QvType::caption());
  hint_->setObjectName(u"publish-hint"_s);
  // The hint takes the stretch, which pushes the buttons to the right and gives a long failure
  // message the room that is left.
  row->addWidget(hint_, 1, Qt::AlignVCenter);
  auto* cancel = new QvButton(u"Huỷ"_s, QvButtonVariant::secondary, QvButtonSize::regular);
  cancel->setObjectName(u"publish-cancel"_s);
  cancel->setOnPressed([this] {
    callCopy(state_.onClose);
  });
  row->addWidget(cancel, 0, Qt::AlignVCenter);
  // Created without a handler or a state; both arrive together through setSendState() in sync().
  submit_ = new PublishSubmit;
  row->addWidget(submit_, 0, Qt::AlignVCenter);
  column->addLayout(row);
  return bar;
}

// Reads state_.published without a test, so it may run only when that holds a value; rebuild()
// calls it under that condition. Its texts are fixed at build time and sync() does not update
// them.
QWidget* PublishView::done() {
  auto* box = new QWidget;
  box->setAccessibleDescription(u"live"_s);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(28, 56, 28, 40);
  column->setSpacing(16);
  const PublishedPalette& sent = *state_.published;
  // The badge depends on the visibility that was sent, not on the form's current choice.
  const bool open = sent.visibility == PublishVisibility::publicly;
  auto* badge = new PublishBadge(open ? u"đang chờ duyệt"_s : u"chia sẻ qua link"_s);
  column->addWidget(badge, 0, Qt::AlignHCenter);

  auto* title = new QvStyledText(u"Đã gửi “"_s + sent.palette.name + u"”"_s,
                                 QvType::sans().withSize(22).withWeight(700).withHeight(1.2727).withColor(QvColors::textStrong));
  title->setObjectName(u"publish-done-title"_s);
  title->setAlignment(Qt::AlignHCenter);
  column->addWidget(title);
  auto* note = new QvStyledText(u"Bảng màu đã có trong mục “Của bạn” của thư viện. Bạn sẽ nhận thông báo khi nó được duyệt "
                                "và hiện công khai."_s,
                                QvType::body().withColor(QvColors::text));
  note->setObjectName(u"publish-done-note"_s);
  note->setAlignment(Qt::AlignHCenter);
  note->setMaximumWidth(480);
  // Centred between stretches rather than by an alignment flag: an aligned item gets its one-line
  // size hint, which cut the note after its first line.
  auto* noteRow = new QHBoxLayout;
  noteRow->addStretch(1);
  // The note outweighs the stretches 100 to 1 until it reaches its maximum of 480. In a row of 800
  // it gets 480 and about 160 remain on each side; in a row of 400 it takes nearly everything.
  noteRow->addWidget(note, 100);
  noteRow->addStretch(1);
  column->addLayout(noteRow);
  column->addSpacing(8);
  auto* buttons = new QWidget;
  auto* wrap = new QvWrapLayout(10, 10, buttons);
  auto* again = new QvButton(u"Chia sẻ bảng khác"_s, QvButtonVariant::secondary, QvButtonSize::regular);
  again->setObjectName(u"publish-again"_s);
  again->setOnPressed([this] {
    callCopy(state_.onAgain);
  });
  wrap->addWidget(again);
  auto* back = new QvButton(u"Về thư viện"_s, QvButtonVariant::primary, QvButtonSize::regular);
  back->setObjectName(u"publish-done"_s);
  back->setOnPressed([this] {
    callCopy(state_.onClose);
  });
  wrap->addWidget(back);
  column->addWidget(buttons, 0, Qt::AlignHCenter);
  return box;
}

// Brings the existing widgets in line with state_. The null checks let one function serve the form
// and the confirmation, which lacks most of these widgets, and repeating it with the same State is
// harmless.
void PublishView::sync() {
  const State& s = state_;
  for (std::size_t i = 0; i < mineCards_.size(); ++i) {
    if (mineCards_[i]) mineCards_[i]->setChosen(int(i) == s.picked);
  }
  if (name_->editor()) {
    // Setting the text the page asked for is not typing: it calls no callback.
    if (name_->editor()->text() != s.name) {
      applyingName_ = true;
      name_->editor()->setText(s.name);
      applyingName_ = false;
    }
  }
  const QStringList& choices = tagChoices();
  for (std::size_t i = 0; i < tagChips_.size(); ++i) {
    // With "fantasy" among the tags, chip 6 is marked, because that is its place in tagChoices(),
    // whatever its place in s.tags.
    if (tagChips_[i]) tagChips_[i]->setChosen(s.tags.contains(choices[qsizetype(i)]));
  }
  if (license_) license_->setValue(int(s.license));
  if (visibility_) visibility_->setValue(int(s.visibility));
  if (owns_) owns_->setChecked(s.owns);
  // Comparing colours is not enough after a rebuild: builtColors_ was cleared, so it equals an
  // empty previewColors and the placeholder would not be added. The count of 0 catches that case.
  // Otherwise equal colours keep the present strip.
  if (swatchHolder_ && (builtColors_ != s.previewColors || swatchHolder_->layout()->count() == 0)) {
    builtColors_ = s.previewColors;
    QLayout* holder = swatchHolder_->layout();
    // takeAt hands over the layout item but does not delete its widget, so each is disposed of
    // separately, with the widget read before the item is gone.
    while (QLayoutItem* item = holder->takeAt(0)) {
      retire(item->widget());
      delete item;
    }
    if (s.previewColors.isEmpty()) {
      holder->addWidget(new QvSkeleton(std::nullopt, 72, 6));
    } else {
      holder->addWidget(swatchStrip(s.previewColors, 72, 6));
    }
  }
  if (previewTitle_) previewTitle_->setText(s.previewTitle);
  if (previewMeta_) previewMeta_->setText(s.previewMeta);
  if (hint_) {
    hint_->setText(s.hint);
    // The colour is set along with the text on each pass, so a hint that follows an error does not
    // stay in the error colour.
    hint_->setStyle(QvType::caption().withColor(hintColor(s.hintTone)));
  }
  if (submit_) submit_->setSendState(s.canSubmit, s.sending, s.onSubmit);
}

}  // namespace quorvel
