#pragma once
// The side panel of the indexed colour screen: the lookup table as a picture, the memory figures and the
// export links (the table, the three palette files, the index sprite and the Godot shader). A link
// without an action is disabled.

#include <functional>
#include <vector>

#include <QWidget>

#include "app/src/screens/indexed_color/indexed_color_state.h"

class QvStyledText;
class QvTapArea;

namespace quorvel {

class FitPixels;

class LutPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPictureHeight = 120;

  explicit LutPanel(QWidget* parent = nullptr);

  void setState(const LutPanelState& state);

  FitPixels* picture() const { return picture_; }
  // The value texts of the four figures, in order.
  const std::vector<QvStyledText*>& figureValues() const { return values_; }
  const std::vector<QvStyledText*>& figureLabels() const { return labels_; }
  // The links in order: the table, .gpl, .pal, .hex, the index sprite, the shader.
  const std::vector<QvTapArea*>& links() const { return links_; }

 private:
  class Link;

  FitPixels* picture_ = nullptr;
  std::vector<QvStyledText*> labels_;
  std::vector<QvStyledText*> values_;
  std::vector<QvTapArea*> links_;
};

}  // namespace quorvel
