#pragma once
// The readout of the two part tools: the active cel's offset in the current frame ("part-offset"), the
// chip "Về 0" that moves it back to (0, 0) as one undo step ("part-offset-reset", enabled only while the
// offset is not zero) and the active layer's pivot ("part-pivot"). One row as narrow as its content.

#include <QWidget>

class QvStyledText;

namespace quorvel {

class EditorController;
class ToggleChip;

class PartInfo final : public QWidget {
  Q_OBJECT

 public:
  // Follows the nearest editor scope (followScope).
  explicit PartInfo(QWidget* parent = nullptr);

 private:
  void sync(EditorController& controller);

  QvStyledText* offset_ = nullptr;
  ToggleChip* reset_ = nullptr;
  QvStyledText* pivot_ = nullptr;
};

}  // namespace quorvel
