#pragma once
// The sixteen custom-colour slots of the document, in two rows of eight under the heading "Màu tự tạo"
// and the count of filled slots ("custom-count"). A tap on an empty slot adds the primary colour; a tap
// on a filled slot makes its colour primary; a long press or a secondary click on a filled slot removes
// it (the slots after it move up one place). The slot equal to the primary is ringed and reports
// selected.

#include <array>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "core/src/model/rgba.h"

class QvStyledText;

namespace quorvel {

class CustomSlot;
class EditorController;

class CustomColors final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSlots = 16;
  static constexpr int kPerRow = 8;

  // Follows the nearest editor scope (followScope); the slots take their state from it.
  explicit CustomColors(QWidget* parent = nullptr);

  CustomSlot* slot(int index) const { return slots_[static_cast<std::size_t>(index)]; }
  QvStyledText* count() const { return count_; }

 private:
  void sync(EditorController& controller);

  QvStyledText* count_ = nullptr;
  std::array<CustomSlot*, kSlots> slots_{};
};

}  // namespace quorvel
