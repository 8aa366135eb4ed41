#pragma once
// What the window shows while it closes: "Đang lưu…" while the last edits are being stored, or, when a
// save failed, what was not saved and the choice between staying and quitting anyway. The question
// about a project held after a failed save (held_save_prompt.h) is the same view with its own two
// labels. Stateless: its owner hands it a state.

#include <functional>

#include <QStringList>
#include <QWidget>

class QvButton;
class QvStyledText;

namespace quorvel {

class QuitView : public QWidget {
  Q_OBJECT

 public:
  static inline const QString kSaving = QStringLiteral("Đang lưu…");
  static inline const QString kFailedTitle = QStringLiteral("Chưa lưu được");
  static inline const QString kStay = QStringLiteral("Ở lại");
  static inline const QString kQuitAnyway = QStringLiteral("Vẫn thoát");

  struct State {
    // Empty while saving; otherwise one text per project that could not be saved.
    QStringList unsaved;
    std::function<void()> onStay;
    std::function<void()> onQuitAnyway;
  };

  // keepLabel names the primary choice (onStay), leaveLabel the other one (onQuitAnyway).
  explicit QuitView(const QString& keepLabel = kStay, const QString& leaveLabel = kQuitAnyway, QWidget* parent = nullptr);

  void setState(State state);
  bool asking() const { return !state_.unsaved.isEmpty(); }
  // The texts of what was not saved.
  QvStyledText* details() const { return details_; }
  QvButton* stayButton() const { return stay_; }
  QvButton* quitAnywayButton() const { return quit_; }

 private:
  State state_;
  QvStyledText* heading_ = nullptr;
  QvStyledText* details_ = nullptr;
  QWidget* buttons_ = nullptr;
  QvButton* stay_ = nullptr;
  QvButton* quit_ = nullptr;
};

}  // namespace quorvel
