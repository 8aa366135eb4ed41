/*
 * Shows a wrapping grid of tappable keys whose height follows its width. The first non-empty
 * setKeys() makes a box and a face per key; later calls refresh them in place by index. place()
 * and heightForWidth() share columnsFor(), so the height reported to a layout fits the rows
 * placed.
 */
#include "app/src/screens/pixel_font/font_key_grid.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "app/src/screens/asset_tools/choice_box.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace quorvel {

namespace {
constexpr int kSlot = 50;  // a key's width with its gap, for the column count
constexpr int kLabelSize = 15;
constexpr int kLabelSizeWithSub = 13;
constexpr int kSubLabelSize = 10;
}  // namespace

// The label (and sub-label) of one key, coloured by whether the key is chosen.
class FontKeyGrid::Face final : public QWidget {
 public:
  explicit Face(ChoiceBox* box) : box_(box) {
    // Lets presses pass through to the box underneath, which handles the tap.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  void set(const QString& label, const std::optional<QString>& subLabel) {
    if (label == label_ && subLabel == subLabel_) return;
    label_ = label;
    subLabel_ = subLabel;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The choice is read from the box at paint time, so the face keeps no copy of it.
    const QColor color = QColor::fromRgba(box_->isChosen() ? QvColors::accent : QvColors::textStrong);
    const QvTextStyle label =
        QvType::mono().withSize(subLabel_ ? kLabelSizeWithSub : kLabelSize).withWeight(700).withColor(color);
    const QvTextOptions centred = QvTextOptions::oneLine(Qt::AlignHCenter);
    if (!subLabel_) {
      const double h = label.lineHeightPx();
      QvText::draw(painter, QRectF(0, (height() - h) / 2, width(), h), label_, label, centred);
      return;
    }
    const QvTextStyle sub = QvType::caption().withSize(kSubLabelSize);
    const double h = label.lineHeightPx() + sub.lineHeightPx();
    const double top = (height() - h) / 2;
    QvText::draw(painter, QRectF(0, top, width(), label.lineHeightPx()), label_, label, centred);
    QvText::draw(painter, QRectF(0, top + label.lineHeightPx(), width(), sub.lineHeightPx()), *subLabel_, sub, centred);
  }

 private:
  ChoiceBox* box_;
  QString label_;
  std::optional<QString> subLabel_;
};

FontKeyGrid::FontKeyGrid(int maxColumns, QWidget* parent) : QWidget(parent), maxColumns_(maxColumns) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Without this flag a layout would not ask heightForWidth(), and wrapped rows would get no extra
  // height.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void FontKeyGrid::setKeys(std::vector<Key> keys) {
  if (boxes_.empty()) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      auto* box = new ChoiceBox(8, this);
      auto* face = new Face(box);
      box->setContent(face);
      boxes_.push_back(box);
      faces_.push_back(face);
    }
    place();
  }
  // Stops at the shorter count: surplus keys are ignored, and boxes past a shorter list keep their
  // last content.
  for (std::size_t i = 0; i < boxes_.size() && i < keys.size(); ++i) {
    Key& key = keys[i];
    ChoiceBox* box = boxes_[i];
    box->setObjectName(key.key);
    box->setSemanticLabel(key.semanticLabel);
    box->setChosen(key.chosen);
    box->setOnTap(std::move(key.onTap));
    faces_[i]->set(key.label, key.subLabel);
  }
}

int FontKeyGrid::columnsFor(int width, int maxColumns) {
  // The last key has no gap after it, so n keys need n * kSlot - kGap; adding kGap makes a width
  // of 200 - kGap give 4 columns, not 3. At least one column comes out, which keeps the divisions
  // by columns valid.
  return std::clamp((width + kGap) / kSlot, 1, std::max(1, maxColumns));
}

int FontKeyGrid::keyWidthFor(int width, int columns) {
  // Division rounds down, so up to columns - 1 pixels stay free at the right.
  return std::max(0, (width - (columns - 1) * kGap) / columns);
}

int FontKeyGrid::heightForWidth(int width) const {
  const int count = static_cast<int>(boxes_.size());
  // With no rows the formula below would give -kGap.
  if (count == 0) return 0;
  const int columns = columnsFor(width, maxColumns_);
  // Rounds up: 10 keys in 4 columns make (10 + 3) / 4 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  return rows * kKeyHeight + (rows - 1) * kGap;
}

QSize FontKeyGrid::sizeHint() const {
  const int width = maxColumns_ * kSlot - kGap;
  return {width, heightForWidth(width)};
}

QSize FontKeyGrid::minimumSizeHint() const { return {kSlot - kGap, heightForWidth(kSlot - kGap)}; }

void FontKeyGrid::resizeEvent(QResizeEvent*) { place(); }

void FontKeyGrid::place() {
  const int columns = columnsFor(width(), maxColumns_);
  const int keyWidth = keyWidthFor(width(), columns);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    boxes_[i]->setGeometry(column * (keyWidth + kGap), row * (kKeyHeight + kGap), keyWidth, kKeyHeight);
    // A child added to an already visible parent stays hidden until shown.
    boxes_[i]->show();
  }
}

}  // namespace quorvel
