#pragma once
// The centre column of the indexed colour screen: the explanation of the colour mode, one square preview
// per file with its name beneath, and the row chooser of the lookup table.

#include <vector>

#include <QWidget>

#include "app/src/screens/indexed_color/indexed_color_state.h"

class QHBoxLayout;
class QvElidedLine;
class QvStyledText;

namespace quorvel {

class FitPixels;
class LutRowCard;

class CenterColumn : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPreviewGap = 12;

  explicit CenterColumn(QWidget* parent = nullptr);

  void setState(const CenterState& state);

  QvStyledText* explanation() const { return explanation_; }
  const std::vector<FitPixels*>& previews() const { return previews_; }
  const std::vector<QvElidedLine*>& previewNames() const { return names_; }
  LutRowCard* rowCard() const { return rows_; }
  // The state last shown.
  const CenterState& shown() const { return shown_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void sizePreviews();

  QvStyledText* explanation_ = nullptr;
  QHBoxLayout* previewRow_ = nullptr;
  std::vector<FitPixels*> previews_;
  std::vector<QvElidedLine*> names_;
  LutRowCard* rows_ = nullptr;
  CenterState shown_;
};

}  // namespace quorvel
