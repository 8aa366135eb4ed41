/*
 * Shows the sync account from one State and reports what the user does through the callbacks in
 * it. setState() stores the new State and lets the sync methods update the parts that differ; the
 * continue and conflict cards are emptied and rebuilt when a short text key for their content
 * changes, so a mere change of selection keeps the existing widgets. Width is handled apart from
 * content: setContentWidth() and resizes of the device row lead to arrange() or sizeCards(), which
 * choose the cards per row, the direction of the lower part and the place of the storage row.
 * Device cards and version tiles paint their own text, while the feature table is built once from
 * static rows.
 */
#include "app/src/screens/settings/devices_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

#include "app/src/data/community/preview_sprite.h"
#include "app/src/screens/kit_choice/compact_select.h"
#include "app/src/screens/kit_sync/device_icon.h"
#include "app/src/screens/settings/settings_blocks.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_dot.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_tap_face.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kGap = 12;
constexpr int kSectionGap = 16;
// Fits the painted lines of DeviceCard: the padding of 14 above and below leaves 96, and the last
// line ends at 76 + 18 = 94.
constexpr int kDeviceHeight = 124;
// The column order of the feature table. The four support values of each row in features() follow
// it by position.
const QStringList kPlatforms{u"Điện thoại"_s, u"iPad"_s, u"Desktop"_s, u"Android tab"_s};

// fromRgba() keeps the alpha of the value, which the QColor constructor for a QRgb would ignore.
QColor tone(QRgb rgb) { return QColor::fromRgba(rgb); }
QvTextStyle muted(int size = 12) { return QvType::bodySmall().withSize(size).withColor(tone(QvColors::textMuted)); }

// Layouts get margins and spacing from the style by default, so both are set here. With an owner
// the layout becomes that widget's layout, of which it can have one; call this once per widget.
QBoxLayout* bareBox(QBoxLayout::Direction direction, QWidget* owner, int spacing) {
  auto* layout = new QBoxLayout(direction, owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

struct PillLook {
  QColor tint;
  QColor text;
  QColor dot;
};

// This device has a neutral pill with a green dot, so its tint differs from a synced one. Offline
// leaves the switch and shares the last return with values outside the enumerators. The alphas 36
// and 31 of 255 are about 14 % and 12 %.
PillLook pillLook(DeviceStatus status) {
  switch (status) {
    case DeviceStatus::drawing: return {QvColors::withAlpha(QvColors::accent, 36), tone(QvColors::accent), tone(QvColors::accent)};
    case DeviceStatus::synced: return {QvColors::withAlpha(QvColors::success, 36), tone(QvColors::success), tone(QvColors::success)};
    case DeviceStatus::thisDevice:
      return {QvColors::withAlpha(QvColors::textMuted, 31), tone(QvColors::textStrong), tone(QvColors::success)};
    case DeviceStatus::offline: break;
  }
  return {QvColors::withAlpha(QvColors::textMuted, 31), tone(QvColors::textMuted), tone(QvColors::textDisabled)};
}

// A device of the account: the kind's icon and the status pill, the name, the system and the input lines.
class DeviceCard : public QWidget {
 public:
  explicit DeviceCard(SyncDevice device) : device_(std::move(device)) {
    setObjectName(u"device-"_s + device_.id);
    setFixedHeight(kDeviceHeight);
    // The card paints its text and has no child labels, so the name and status are given to
    // assistive technology here, with the same status text as the pill.
    setAccessibleName(device_.name + u", "_s + DevicesView::pillText(device_));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the device the app runs on gets the accent line, at 115 of 255, about 45 %.
    const bool self = device_.status == DeviceStatus::thisDevice;
    QvPainting::roundedBox(painter, QRectF(rect()), 12, tone(QvColors::raised),
                           self ? QvColors::withAlpha(QvColors::accent, 115) : tone(QvColors::border));
    const QRectF inner = QRectF(rect()).adjusted(14, 14, -14, -14);
    painter.save();
    // The icon painter is given a size but no position, so the origin is moved to the inner corner
    // and restored before the pill is drawn.
    painter.translate(inner.topLeft());
    QvIconPainter(deviceIcon(device_.kind), tone(QvColors::text), 1.75).paint(painter, QSizeF(22, 22));
    painter.restore();
    // The pill, pushed to the right of the icon row.
    const PillLook look = pillLook(device_.status);
    const QvTextStyle pillStyle = QvType::mono12().withSize(11).withWeight(600);
    const QString text = DevicesView::pillText(device_);
    // The 60 held back are 24 for the pill's own padding, 22 for the icon and 14 between them.
    // With 200 inside, the text gets at most 140, the pill is 164 wide and starts 36 from the
    // left. A longer text has to fit into that one line.
    const double textWidth = std::min(QvText::measure(text, pillStyle).width() + 1, inner.width() - 60);
    const QRectF pill(inner.right() - textWidth - 24, inner.top() + 1, textWidth + 24, 20);
    QvPainting::roundedBox(painter, pill, 10, look.tint);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.dot);
    painter.drawEllipse(QPointF(pill.left() + 10, pill.center().y()), 3, 3);
    // The insets 17 and 7 add up to the 24 added to the pill's width, so the text has exactly
    // textWidth. The dot reaches from 7 to 13, which leaves 4 before the text.
    QvText::draw(painter, pill.adjusted(17, 0, -7, 0), text, pillStyle, look.text, QvTextOptions::oneLine());
    const QvTextOptions line = QvTextOptions::oneLine();
    QvText::draw(painter, QRectF(inner.left(), inner.top() + 32, inner.width(), 20), device_.name,
                 QvType::bodySmall().withSize(14).withWeight(600).withColor(tone(QvColors::textStrong)), line);
    QvText::draw(painter, QRectF(inner.left(), inner.top() + 56, inner.width(), 18), device_.system,
                 QvType::mono12().withColor(tone(QvColors::textMuted)), line);
    QvText::draw(painter, QRectF(inner.left(), inner.top() + 76, inner.width(), 18), device_.input, muted(), line);
  }

 private:
  SyncDevice device_;
};

// The mark of a support value: its icon in its colour, spoken as its label unless hidden.
QvIcon* supportMark(Support support, double size, bool spoken) {
  struct Look {
    QvIconDataPtr icon;
    double stroke;
    QRgb color;
    const char16_t* label;
  };
  const Look look = support == Support::full      ? Look{QvIcons::supportFull(), 2.2, QvColors::success, u"có đầy đủ"}
                    : support == Support::compact ? Look{QvIcons::supportCompact(), 2.0, QvColors::warning, u"bản gọn"}
                                                  : Look{QvIcons::supportNone(), 1.5, QvColors::textDisabled, u"không có"};
  auto* icon = new QvIcon(look.icon, size);
  icon->setColor(tone(look.color));
  icon->setStrokeWidth(look.stroke);
  // In the table the icon is the cell's sole content and must be spoken. The legend has the same
  // words beside it, so there the label is left off to avoid hearing them twice.
  if (spoken) icon->setSemanticLabel(QString::fromUtf16(look.label));
  return icon;
}

// A table row with a divider at its bottom, its width split 16 : 10 : 10 : 10 : 10. Every cell of every
// row is at least cellWidth wide, so the columns stay lined up and a platform's name never breaks
// inside a word.
class MatrixRow : public QWidget {
 public:
  // The stretch factors share out the width: at 560, a row with four cells gives 160 to the label
  // and 100 to each cell. Every row needs the same cellWidth, or a narrow card would shift the
  // columns of one row against another.
  MatrixRow(QWidget* label, const std::vector<QWidget*>& cells, int minHeight, int cellWidth) {
    setMinimumHeight(minHeight);
    auto* row = bareBox(QBoxLayout::LeftToRight, this, 0);
    row->addWidget(label, 16, Qt::AlignVCenter);
    for (QWidget* cell : cells) {
      // The minimum belongs to a box around the cell and not to the cell, so that an icon keeps
      // its own size and sits in the middle of the column.
      auto* box = new QWidget;
      box->setMinimumWidth(cellWidth);
      bareBox(QBoxLayout::LeftToRight, box, 0)->addWidget(cell, 0, Qt::AlignCenter);
      row->addWidget(box, 10);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(QRect(0, height() - 1, width(), 1), tone(QvColors::divider));
  }
};

QWidget* matrixCard() {
  auto* table = new QWidget;
  table->setObjectName(u"devices-matrix"_s);
  table->setAccessibleName(u"Tính năng theo nền tảng"_s);
  auto* rows = bareBox(QBoxLayout::TopToBottom, table, 0);
  QvTextStyle headStyle = QvType::sectionLabel().withColor(tone(QvColors::textMuted));
  std::vector<QWidget*> heads;
  double widestWord = 0;
  for (const QString& platform : kPlatforms) {
    auto* head = new QvStyledText(platform.toUpper(), headStyle);
    head->setAlignment(Qt::AlignHCenter);
    heads.push_back(head);
    // Headings may break between words but not inside one, so the longest single word sets the
    // column's minimum. "ĐIỆN THOẠI" counts as two words. The upper-case text is measured, as that
    // is what is shown.
    for (const QString& word : head->text().split(QLatin1Char(' '))) {
      // The unlimited width keeps the measurement from being cut short or wrapped.
      widestWord = std::max(widestWord, QvText::measure(word, headStyle, std::numeric_limits<double>::infinity(),
                                                        QvTextOptions::oneLine()).width());
    }
  }
  // Rounded up, since losing the fraction would make the column slightly too narrow: 61.2 has to
  // become 62.
  const int cellWidth = static_cast<int>(std::ceil(widestWord));
  rows->addWidget(new MatrixRow(new QvStyledText(u"TÍNH NĂNG"_s, headStyle), heads, 34, cellWidth));
  for (const FeatureRow& feature : DevicesView::features()) {
    std::vector<QWidget*> cells;
    // Cells are added in the order of the support values, which is what puts them under the right
    // heading.
    for (Support support : feature.support) cells.push_back(supportMark(support, 12, true));
    rows->addWidget(new MatrixRow(new QvStyledText(feature.label, QvType::bodySmall().withSize(13).withColor(tone(QvColors::text))),
                                  cells, 38, cellWidth));
  }
  auto* legend = new QWidget;
  auto* wrap = new QvWrapLayout(6, 6, legend);
  const std::pair<Support, const char16_t*> entries[] = {
      {Support::full, u"có đầy đủ ·"}, {Support::compact, u"bản gọn ·"}, {Support::none, u"không có"}};
  for (const auto& [support, text] : entries) {
    wrap->addWidget(supportMark(support, 11, false));
    wrap->addWidget(new QvStyledText(QString::fromUtf16(text), muted()));
  }
  auto* child = new QWidget;
  auto* column = bareBox(QBoxLayout::TopToBottom, child, kGap);
  column->addWidget(table);
  column->addWidget(legend);
  return new SettingsCard({u"Tính năng theo nền tảng"_s, nullptr, child, std::nullopt, 12});
}

// A version of the conflict: its label over its meta line, in a choice box at least 70 high.
QvTapArea* versionTile(const ConflictVersion& version, int index, bool selected, std::function<void(int)> onPick) {
  auto* area = new QvTapArea;
  area->setObjectName(u"conflict-"_s + QString::number(index));
  area->setSemanticLabel(version.label);
  area->setSelected(selected);
  area->setMinSize({44, 44});
  area->setBorderRadius(8);
  // The painter takes its own copy of the version, as the tile can outlive the State it was built
  // from. The selection is read from the area at paint time instead, so setSelected() and a
  // repaint are enough to move the highlight.
  new QvTapFace(area, 0, 70, [area, version](QPainter& painter, const QRectF& box, const QvInteraction& state) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintSettingsChoice(painter, box, area->selected().value_or(false), state.hovered, tone(QvColors::popup));
    // Padding 14, two lines ending at 22 + 18 = 40, and 12 below make 66, which fits the minimum
    // height of 70.
    const QRectF inner = box.adjusted(12, 14, -12, -12);
    QvText::draw(painter, QRectF(inner.left(), inner.top(), inner.width(), 20), version.label,
                 QvType::bodySmall().withSize(13).withWeight(600).withColor(tone(QvColors::textStrong)), QvTextOptions::oneLine());
    QvText::draw(painter, QRectF(inner.left(), inner.top() + 22, inner.width(), 18), version.meta(),
                 QvType::mono12().withSize(11).withColor(tone(QvColors::textMuted)), QvTextOptions::oneLine());
  });
  area->setOnTap([onPick, index] {
    if (onPick) onPick(index);
  });
  return area;
}

// A green dot before the text (14), which assistive technology announces when it changes.
QWidget* statusRow(const QString& text, QvStyledText** line) {
  // The row owns the text line; the pointer written to *line is valid until the conflict card is
  // next emptied.
  auto* row = new QWidget;
  auto* layout = bareBox(QBoxLayout::LeftToRight, row, 10);
  layout->addWidget(new QvDot(tone(QvColors::success)), 0, Qt::AlignVCenter);
  *line = new QvStyledText(text, QvType::bodySmall().withSize(14).withColor(tone(QvColors::textStrong)));
  (*line)->setObjectName(u"conflict-result"_s);
  layout->addWidget(*line, 1, Qt::AlignVCenter);
  return row;
}

// The conflict's mark: a bold amber "!" on a 32 px square of amber at 14 %.
class ConflictBadge : public QWidget {
 public:
  ConflictBadge() {
    setObjectName(u"conflict-badge"_s);
    setFixedSize(32, 32);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted at the widget's full fixed size, with the sign centred on the same rectangle.
    QvPainting::roundedBox(painter, QRectF(rect()), 8, QvColors::withAlpha(QvColors::warning, 36));
    QvText::draw(painter, QRectF(rect()), u"!"_s, QvType::body().withWeight(700), tone(QvColors::warning),
                 QvTextOptions::oneLine(Qt::AlignHCenter));
  }
};

// The bordered box of the deep tone that holds the file open elsewhere.
class DeepBox : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QvPainting::roundedBox(painter, QRectF(rect()), 10, tone(QvColors::inset), tone(QvColors::border));
  }
};

}  // namespace

const std::vector<FeatureRow>& DevicesView::features() {
  using S = Support;
  // Each row lists phone, iPad, desktop and Android tablet, in the order of kPlatforms. Swapping
  // two columns there means swapping the values in all the rows here.
  static const std::vector<FeatureRow> rows{
      {u"Vẽ bằng bút có áp lực"_s, {S::none, S::full, S::full, S::full}},
      {u"Bảng vẽ Wacom / XP-Pen / Huion"_s, {S::none, S::none, S::full, S::compact}},
      {u"Cử chỉ chạm & con trỏ lệch"_s, {S::full, S::full, S::compact, S::full}},
      {u"Phím tắt bàn phím"_s, {S::none, S::full, S::full, S::compact}},
      {u"Timeline hoạt ảnh"_s, {S::compact, S::full, S::full, S::full}},
      {u"Tileset & bản đồ"_s, {S::compact, S::full, S::full, S::full}},
      {u"Nhiều cửa sổ / màn hình phụ"_s, {S::none, S::compact, S::full, S::none}},
      {u"Xuất cho Unity / Godot"_s, {S::full, S::full, S::full, S::full}},
      {u"Làm việc ngoại tuyến"_s, {S::full, S::full, S::full, S::full}},
  };
  return rows;
}

// A width equal to a limit already gets the larger count, and two is the least, however narrow the
// page. The result is a divisor in sizeCards(), so it must stay above zero.
int DevicesView::cardsPerRow(double w) {
  if (w >= kFiveCardsFrom) return 5;
  if (w >= kThreeCardsFrom) return 3;
  return 2;
}

QString DevicesView::pillText(const SyncDevice& device) {
  // An offline device shows when it was last seen if that is known, and the plain status label
  // otherwise.
  if (device.status == DeviceStatus::offline) return device.lastSeen.value_or(DeviceStatuses::label(DeviceStatus::offline));
  return DeviceStatuses::label(device.status);
}

// Builds the lasting frame: header, device row, the two cards with empty bodies, and the feature
// table. What depends on the account is left to the sync methods, which need these widgets to
// exist.
DevicesView::DevicesView(QWidget* parent) : QWidget(parent) {
  auto* column = bareBox(QBoxLayout::TopToBottom, this, kSectionGap + 4);
  header_ = new QWidget;
  headerLayout_ = bareBox(QBoxLayout::LeftToRight, header_, kGap);
  headerLayout_->addWidget(new SettingsHeading(u"Thiết bị & đồng bộ"_s,
                                               u"Một dự án, mọi thiết bị — vẽ trên iPad, chỉnh trên PC với Wacom, "
                                               u"xem lại trên điện thoại."_s),
                           0, Qt::AlignLeft | Qt::AlignBottom);
  // The stretch pushes the storage row to the far side while the header is a row.
  headerLayout_->addStretch(1);
  storageRow_ = new QWidget;
  auto* storageLayout = bareBox(QBoxLayout::LeftToRight, storageRow_, 10);
  storageLayout->addWidget(new QvStyledText(u"Lưu trữ"_s, muted(13)), 0, Qt::AlignVCenter);
  headerLayout_->addWidget(storageRow_, 0, Qt::AlignLeft | Qt::AlignBottom);
  column->addWidget(header_);

  devicesHost_ = new QWidget;
  new QvWrapLayout(kGap, kGap, devicesHost_);
  // The device row can change its width without a new content width, for example when a scroll bar
  // takes room, so its resizes are watched as well.
  devicesHost_->installEventFilter(this);
  column->addWidget(devicesHost_);

  auto* lower = new QWidget;
  lower_ = bareBox(QBoxLayout::LeftToRight, lower, kSectionGap);
  column_ = new QWidget;
  auto* cards = bareBox(QBoxLayout::TopToBottom, column_, kSectionGap);
  continueBody_ = new QWidget;
  bareBox(QBoxLayout::TopToBottom, continueBody_, 10);
  continueCard_ = new SettingsCard({u"Tiếp tục từ thiết bị khác"_s, nullptr, continueBody_, std::nullopt, 12});
  continueCard_->setObjectName(u"devices-continue-card"_s);
  cards->addWidget(continueCard_);
  conflictBody_ = new QWidget;
  bareBox(QBoxLayout::TopToBottom, conflictBody_, kGap);
  conflictCard_ = new SettingsCard({std::nullopt, nullptr, conflictBody_, std::nullopt, 12});
  conflictCard_->setObjectName(u"devices-conflict-card"_s);
  cards->addWidget(conflictCard_);
  lower_->addWidget(column_, 0, Qt::AlignTop);
  matrix_ = matrixCard();
  lower_->addWidget(matrix_, 1, Qt::AlignTop);
  column->addWidget(lower);
  // With the default State these two fill the cards with their first content. The width comes
  // last, because arrange() touches the header, the lower part and the column built above.
  syncContinue();
  syncConflict();
  setContentWidth(kFiveCardsFrom);
}

void DevicesView::setState(State state) {
  // Compared before the move below replaces the old State. The list counts as changed when its
  // length, its order or an id differs; the length is tested first because std::equal reads as
  // many elements from the second list as the first one has.
  const bool devicesChanged = state.devices.size() != state_.devices.size() ||
                              !std::equal(state.devices.begin(), state.devices.end(), state_.devices.begin(),
                                          [](const SyncDevice& a, const SyncDevice& b) { return a.id == b.id; });
  const bool storageChanged = state.storage != state_.storage;
  // The sync methods read state_ and take no arguments, so the new State has to be stored before
  // they run.
  state_ = std::move(state);
  if (devicesChanged) syncDevices();
  if (storageChanged || !storage_) syncStorage();
  syncContinue();
  syncConflict();
}

void DevicesView::syncDevices() {
  // Deleting a card also takes it out of the layout. The list is cleared right after, so that
  // sizeCards() cannot reach a deleted card.
  for (QWidget* card : deviceCards_) delete card;
  deviceCards_.clear();
  for (const SyncDevice& device : state_.devices) {
    auto* card = new DeviceCard(device);
    devicesHost_->layout()->addWidget(card);
    deviceCards_.push_back(card);
  }
  // New cards have no width yet; this gives them the one for the current page.
  arrange();
}

void DevicesView::syncStorage() {
  // Until a provider is known there is nothing to select, so the select is not built, and one that
  // exists is hidden rather than deleted.
  if (!state_.storage) {
    if (storage_) storage_->hide();
    return;
  }
  if (!storage_) {
    std::vector<CompactSelect::Option> options;
    for (StorageProvider provider : kStorageProviders) {
      // The provider travels through the select as an int inside a QVariant; the change callback
      // casts it back, so the two conversions must stay a pair.
      options.emplace_back(QVariant::fromValue(static_cast<int>(provider)), StorageProviders::label(provider));
    }
    storage_ = new CompactSelect(
        QVariant(), options,
        [this](const QVariant& value) {
          callCopy(state_.onStorage, static_cast<StorageProvider>(value.toInt()));
        },
        u"Lưu trữ"_s, 148);
    storage_->setObjectName(u"devices-storage"_s);
    storageRow_->layout()->addWidget(storage_);
  }
  // A new select starts with an empty value, so the current provider is set here for a new and an
  // existing one alike.
  storage_->setValue(QVariant::fromValue(static_cast<int>(*state_.storage)));
  storage_->show();
}

void DevicesView::syncContinue() {
  // An open file comes first, then the difference between "none here" and "not loaded yet". The
  // prefix keeps a file that is called "none" from looking like the empty state.
  const QString shown = state_.openFile ? u"file:"_s + state_.openFile->fileName : state_.loaded ? u"none"_s : u"loading"_s;
  // With an unchanged key the widgets stay, and with them the button's focus and hover state.
  if (shown == continueShown_) return;
  continueShown_ = shown;
  QLayout* layout = continueBody_->layout();
  // takeAt() hands the item over without deleting the widget it stands for, so both are deleted
  // here.
  while (QLayoutItem* item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (!state_.openFile) {
    // While loading, the text is empty instead of claiming that no file is open.
    auto* text = new QvStyledText(state_.loaded ? u"Không có dự án nào đang mở trên thiết bị khác."_s : QString(), muted(13));
    text->setObjectName(u"devices-no-file"_s);
    layout->addWidget(text);
    return;
  }
  const RemoteSession& file = *state_.openFile;
  auto* box = new DeepBox;
  box->setObjectName(u"devices-open-file"_s);
  auto* row = bareBox(QBoxLayout::LeftToRight, box, kGap);
  row->setContentsMargins(12, 12, 12, 12);
  auto* thumbBox = new QWidget;
  thumbBox->setFixedSize(48, 48);
  auto* thumbLayout = bareBox(QBoxLayout::TopToBottom, thumbBox, 0);
  thumbLayout->addWidget(new QvPixelImage(PreviewSprites::buffer(file.sprite), 3), 0, Qt::AlignCenter);
  row->addWidget(thumbBox, 0, Qt::AlignVCenter);
  auto* texts = new QWidget;
  auto* textColumn = bareBox(QBoxLayout::TopToBottom, texts, 2);
  auto* name = new QvStyledText(file.fileName, QvType::mono13().withWeight(700).withColor(tone(QvColors::textStrong)));
  textColumn->addWidget(name);
  textColumn->addWidget(new QvStyledText(file.description(), muted()));
  row->addWidget(texts, 1, Qt::AlignVCenter);
  auto* open = new QvButton(u"Mở tại đây"_s, QvButtonVariant::primary, QvButtonSize::small);
  open->setObjectName(u"devices-continue"_s);
  // The callback is looked up in state_ when the button is pressed, so the button uses the latest
  // State although it is not rebuilt with it.
  open->setOnPressed([this] {
    callCopy(state_.onContinue);
  });
  row->addWidget(open, 0, Qt::AlignVCenter);
  layout->addWidget(box);
  layout->addWidget(new QvStyledText(u"Giữ nguyên khung, công cụ, màu và lịch sử hoàn tác."_s, muted()));
}

void DevicesView::syncConflict() {
  // The message wins over a conflict the page still holds.
  const QString shown = state_.message    ? u"message:"_s + *state_.message
                        : state_.conflict ? u"conflict:"_s + state_.conflict->project
                        : state_.loaded   ? u"synced"_s
                                          : u"loading"_s;
  if (shown != conflictShown_) {
    conflictShown_ = shown;
    // Both members point into the body that is emptied below, so they are reset first; the branch
    // that runs afterwards fills the one it needs.
    statusLine_ = nullptr;
    versionTiles_.clear();
    QLayout* layout = conflictBody_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
      delete item->widget();
      delete item->layout();
      delete item;
    }
    const bool conflictShown = !state_.message && state_.conflict;
    // The card outlives its content, so the border is set in both cases; without the second colour
    // it would stay amber once the conflict is settled.
    conflictCard_->setBorderColor(conflictShown ? QvColors::withAlpha(QvColors::warning, 115) : tone(QvColors::border));
    if (!conflictShown) {
      // The text for everything synced appears only after loading, as before that it is not known.
      const QString text = state_.message ? *state_.message : state_.loaded ? u"Mọi dự án đã đồng bộ"_s : QString();
      layout->addWidget(statusRow(text, &statusLine_));
    } else {
      const SyncConflict& conflict = *state_.conflict;
      auto* head = new QWidget;
      auto* headRow = bareBox(QBoxLayout::LeftToRight, head, kGap);
      headRow->addWidget(new ConflictBadge, 0, Qt::AlignTop);
      auto* titles = new QWidget;
      auto* titleColumn = bareBox(QBoxLayout::TopToBottom, titles, 2);
      titleColumn->addWidget(new SettingsCardTitle(conflict.title()));
      titleColumn->addWidget(new QvStyledText(conflict.summary, muted()));
      headRow->addWidget(titles, 1);
      layout->addWidget(head);
      auto* tiles = new QWidget;
      auto* tileRow = bareBox(QBoxLayout::LeftToRight, tiles, 10);
      for (size_t i = 0; i < conflict.versions.size(); ++i) {
        // The tile's index is its position in the versions, and the same number is passed to
        // onPickVersion and compared with selectedVersion.
        QvTapArea* tile = versionTile(conflict.versions[i], static_cast<int>(i), static_cast<int>(i) == state_.selectedVersion,
                                      [this](int index) {
                                        // Picking a version makes the screen send a new State,
                                        // which replaces this very callback while it runs. That is
                                        // why it is not invoked on the member directly.
                                        callCopy(state_.onPickVersion, index);
                                      });
        versionTiles_.push_back(tile);
        tileRow->addWidget(tile, 1, Qt::AlignTop);
      }
      layout->addWidget(tiles);
      auto* actions = new QWidget;
      auto* actionRow = bareBox(QBoxLayout::LeftToRight, actions, 8);
      actionRow->addStretch(1);
      auto* keep = new QvButton(u"Giữ cả hai"_s, QvButtonVariant::secondary, QvButtonSize::small);
      keep->setObjectName(u"conflict-keep-both"_s);
      keep->setOnPressed([this] {
        callCopy(state_.onKeepBoth);
      });
      auto* use = new QvButton(u"Dùng bản đã chọn"_s, QvButtonVariant::primary, QvButtonSize::small);
      use->setObjectName(u"conflict-use"_s);
      use->setOnPressed([this] {
        callCopy(state_.onUseSelected);
      });
      actionRow->addWidget(keep);
      actionRow->addWidget(use);
      layout->addWidget(actions);
    }
  }
  // Runs on each new State, also when the key is unchanged: picking a version only moves the
  // selection and repaints the tiles. With a message or no conflict the list is empty and nothing
  // happens.
  for (size_t i = 0; i < versionTiles_.size(); ++i) {
    versionTiles_[i]->setSelected(static_cast<int>(i) == state_.selectedVersion);
    versionTiles_[i]->content()->update();
  }
}

void DevicesView::setContentWidth(double w) {
  // The frame may report the same width again; there is nothing to arrange then.
  if (w == width_) return;
  width_ = w;
  arrange();
}

// Gives the cards equal widths for one full row of n. With five cards in 1000 this is (1000 - 48)
// / 5 = 190.4, so 190.
void DevicesView::sizeCards() {
  const int n = cardsPerRow(width_);
  // The row is what the frame leaves beside a scroll bar, which may be less than the content width.
  const double row = devicesHost_->width() > 0 ? std::min<double>(width_, devicesHost_->width()) : width_;
  // Rounded down, because n cards and their gaps must not exceed the row: 5 x 190 + 48 = 998 fits,
  // while 191 would need 1003 and push the last card to the next line.
  const int cardWidth = static_cast<int>(std::floor((row - (n - 1) * kGap) / n));
  // On a very narrow page the minimum of 44 wins over the computed width, and a row may then hold
  // fewer cards.
  for (QWidget* card : deviceCards_) card->setFixedWidth(std::max(44, cardWidth));
}

bool DevicesView::eventFilter(QObject* watched, QEvent* event) {
  // Sizes the cards alone, since the rest of the arrangement depends on the content width. The
  // event is passed on, so the row still handles its own resize.
  if (watched == devicesHost_ && event->type() == QEvent::Resize && width_ >= 0) sizeCards();
  return QWidget::eventFilter(watched, event);
}

void DevicesView::arrange() {
  // A negative width stands for none given yet; there is nothing to divide up then.
  if (width_ < 0) return;
  sizeCards();
  const bool sideBySide = width_ >= kSideBySideFrom;
  lower_->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  if (sideBySide) {
    // Beside the table the column keeps one width and the table takes the rest through its
    // stretch.
    column_->setFixedWidth(kColumnWidth);
  } else {
    // setFixedWidth() sets both the minimum and the maximum, so both are released here; otherwise
    // the stacked column would keep its narrow width.
    column_->setMinimumWidth(0);
    column_->setMaximumWidth(QWIDGETSIZE_MAX);
  }
  // The storage row moves below the heading when both do not fit side by side.
  const int headingWidth = headerLayout_->itemAt(0)->widget()->sizeHint().width();
  // With a heading of 400 and a storage row of 220, 400 + 12 + 220 = 632 is the smallest width
  // that keeps them in one row; at 631 the header turns into a column.
  const bool headerRow = headingWidth + kGap + storageRow_->sizeHint().width() <= width_;
  headerLayout_->setDirection(headerRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

}  // namespace quorvel
