#pragma once
// The part-animation controls around the layer list. PartActions, under the full panel's list: "Thêm
// lớp bộ phận" and "Gắp vùng vào lớp", the four one-pixel nudges of the active layer in this frame, and
// the layer note (the controller's hint or warning, or a word on the active layer). PartTools, above
// the compact panel's list: the pivot and part-move tools and "Cắt ra lớp". Both are pieces of the
// layer panel and take sync from it.

#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

class QvStyledText;
class QvTapArea;

namespace quorvel {

class EditorController;
class ToggleChip;

class PartActions final : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kIdleNote = QStringLiteral(
      "Mỗi lớp có pixel riêng ở từng khung. Dịch hoặc vẽ lại bộ phận ở mỗi khung để tạo chuyển động.");
  static inline const QString kLockedNote = QStringLiteral("Lớp đang khoá: không vẽ được.");

  explicit PartActions(QWidget* parent = nullptr);
  void sync(EditorController& controller);

  // The note's text and whether it shows in the warning colour, for a controller.
  static std::pair<QString, bool> noteOf(EditorController& controller);

 private:
  class TextButton;

  TextButton* grab_ = nullptr;
  std::vector<QvTapArea*> nudges_;
  QvStyledText* note_ = nullptr;
};

class PartTools final : public QWidget {
  Q_OBJECT

 public:
  explicit PartTools(QWidget* parent = nullptr);
  void sync(EditorController& controller);

 private:
  ToggleChip* pivot_ = nullptr;
  ToggleChip* partMove_ = nullptr;
  ToggleChip* extract_ = nullptr;
};

}  // namespace quorvel
