#pragma once
// The card of an open that failed: a file-error tile, the title, the message, the technical detail as
// selectable text in a bordered box, and "Thử lại" beside "Về thư viện".

#include <functional>

#include <QWidget>

#include "app/src/screens/editor_loading/open_state.h"

class QLabel;
class QvButton;
class QvStyledText;

namespace quorvel {

class FailureCard : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxWidth = 460;

  explicit FailureCard(QWidget* parent = nullptr);

  void setState(const OpenFailed& failure, std::function<void()> onRetry, std::function<void()> onBack);

  QString titleText() const;
  QString messageText() const;
  QString detailText() const;
  QvButton* retryButton() const { return retry_; }
  QvButton* backButton() const { return back_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QvStyledText* title_ = nullptr;
  QvStyledText* message_ = nullptr;
  QLabel* detail_ = nullptr;
  QvButton* retry_ = nullptr;
  QvButton* back_ = nullptr;
};

}  // namespace quorvel
