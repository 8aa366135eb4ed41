#pragma once
// The quick-start panel "Bắt đầu nhanh": five size presets, each a card that opens the new-canvas page
// with the preset's form values. From 914 px of width the cards share one row; narrower they sit in a
// horizontally scrolling strip of 176 px cards.

#include <functional>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/routing/locations.h"

class QHBoxLayout;
class QvScrollStrip;
class QvCard;

namespace quorvel {

struct QuickPreset {
  QString title;
  QString subtitle;
  double swatchSide;  // the side of the swatch's checker square, in logical pixels
  QueryItems query;   // the new-canvas form values
};

class QuickStart : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kOneRowWidth = 914;
  static constexpr int kCardHeight = 92;
  static constexpr int kStripCardWidth = 176;

  // onPreset receives the chosen preset.
  explicit QuickStart(std::function<void(const QuickPreset&)> onPreset, QWidget* parent = nullptr);

  // The five presets in display order.
  static const std::vector<QuickPreset>& presets();
  // The key of a preset's card: "preset-" and its title.
  static QString keyOf(const QuickPreset& preset);
  bool isOneRow() const { return oneRow_; }
  QvScrollStrip* strip() const { return strip_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange(bool oneRow);

  QvScrollStrip* strip_ = nullptr;
  QHBoxLayout* row_ = nullptr;
  std::vector<QvCard*> cards_;
  bool oneRow_ = false;
  bool arranged_ = false;
};

}  // namespace quorvel
