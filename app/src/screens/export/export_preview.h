#pragma once
// The export screen's preview column: the heading with the frame count, a fixed box holding the picture
// fitted without smoothing over a checker (or, when the export cannot be made, the reason in its place),
// and the size of the file's image under it.

#include <optional>

#include <QString>
#include <QWidget>

#include "core/src/model/pixel_buffer.h"

class QvElidedLine;
class QvStyledText;

namespace quorvel {

class FitPixels;

class ExportPreview : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBoxHeight = 440;
  static constexpr int kBoxMargin = 12;

  struct State {
    PixelBufferPtr image;          // drawn at scale 1; the box enlarges it
    std::optional<QString> error;  // shown inside the box instead of the image
    QString heading;               // "4 khung · 4 cột"
    QString sizeText;              // "W × H px" of the exported image
  };

  explicit ExportPreview(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  FitPixels* picture() const { return picture_; }
  QvStyledText* errorText() const { return error_; }

 private:
  State state_;
  QvElidedLine* heading_ = nullptr;
  FitPixels* picture_ = nullptr;
  QvStyledText* error_ = nullptr;
  QvElidedLine* size_ = nullptr;
};

}  // namespace quorvel
