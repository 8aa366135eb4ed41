#pragma once
// One palette index in the index panel: filled with its colour, "#i" at the top and its pixel count
// ("—" when unused) at the bottom right, in dark text on light colours and light text on dark ones. The
// selected tile has a 2.5 px accent border. Its height follows its width (1.2 : 1).

#include <cstdint>

#include "core/src/model/rgba.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class IndexTile : public QvTapArea {
  Q_OBJECT

 public:
  static constexpr double kAspect = 1.2;
  // Luminance above which the tile's text is dark.
  static constexpr double kDarkTextLuminance = 0.45;

  explicit IndexTile(QWidget* parent = nullptr);

  void setIndex(int index, Color color, std::int64_t usage, bool selected);
  int index() const { return index_; }
  Color color() const { return color_; }
  // "12 px", or "—" for an unused index.
  static QString usageText(std::int64_t usage);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override { return {72, 60}; }
  QSize minimumSizeHint() const override { return {36, 30}; }

 private:
  class Body;

  int index_ = -1;
  Color color_ = 0;
  std::int64_t usage_ = 0;
  bool chosen_ = false;
  Body* body_ = nullptr;
};

}  // namespace quorvel
