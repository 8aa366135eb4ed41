#pragma once
// The summary beside (or under) the new-canvas form: a checkerboard picture in the canvas's proportions,
// the facts the canvas will start with (size, opening zoom, palette, background) and a note on whether
// the palette is locked.

#include <QSize>
#include <QWidget>

#include "app/src/screens/new_canvas/new_canvas_form.h"

class QvStyledText;

namespace quorvel {

// The picture's numbers for a canvas of width × height (each 1..512).
struct PreviewScale {
  static constexpr double kSpan = 240;  // the longer side of the picture
  static constexpr int kMinSide = 4;
  static constexpr double kMinCell = 2;

  QSize picture;  // each side rounded half away from zero, at least 4
  double cell;    // the checker cell, at least 2
  int zoom;       // the editor's opening zoom: 640 integer-divided by the longer side, at least 1

  static PreviewScale of(int width, int height);
};

class CanvasPreview : public QWidget {
  Q_OBJECT

 public:
  explicit CanvasPreview(QWidget* parent = nullptr);

  void setForm(const NewCanvasForm& form);
  // The texts of the facts box, in row order, and the note under it.
  QStringList factValues() const;
  QString note() const;
  QWidget* picture() const;

 private:
  class Picture;

  Picture* picture_ = nullptr;
  QvStyledText* size_ = nullptr;
  QvStyledText* zoom_ = nullptr;
  QvStyledText* palette_ = nullptr;
  QvStyledText* background_ = nullptr;
  QvStyledText* note_ = nullptr;
};

}  // namespace quorvel
