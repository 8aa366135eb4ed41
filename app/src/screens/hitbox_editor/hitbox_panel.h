#pragma once
// The side panel of the hit-box editor, top to bottom: the frame's place in the strip and its box count,
// one row per box (hurt boxes first) with its delete button, or the empty hint; the four switches that
// show or hide each kind of mark; the current frame's JSON as selectable text; the note of the engines
// the data is for.

#include <array>
#include <vector>

#include <QWidget>

#include "app/src/screens/hitbox_editor/hitbox_state.h"

class QLabel;
class QVBoxLayout;
class QvIconButton;
class QvSectionLabel;
class QvStyledText;

namespace quorvel {

class SwitchRow;

class HitboxPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kJsonMinHeight = 240;
  static inline const QString kEmpty =
      QStringLiteral("Chưa có hộp — chọn \"Gây đòn\" hoặc \"Nhận đòn\" rồi kéo trên canvas.");
  static inline const QString kNote = QStringLiteral("Godot Area2D · Unity BoxCollider2D · JSON");

  explicit HitboxPanel(QWidget* parent = nullptr);

  void setState(const HitboxState& state);

  QString heading() const;
  // The delete buttons of the box rows, in row order.
  std::vector<QvIconButton*> removeButtons() const;
  QStringList rowTexts() const;
  bool emptyHintShown() const;
  SwitchRow* visibilitySwitch(HitboxTool tool) const;
  QLabel* json() const { return json_; }

 private:
  QvSectionLabel* heading_ = nullptr;
  QWidget* rows_ = nullptr;
  QVBoxLayout* rowsLayout_ = nullptr;
  std::vector<HitboxBoxRow> shownRows_;
  bool rowsBuilt_ = false;
  QvStyledText* empty_ = nullptr;
  std::array<SwitchRow*, 4> switches_{};
  QLabel* json_ = nullptr;
};

}  // namespace quorvel
