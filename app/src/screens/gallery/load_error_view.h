#pragma once
// The gallery's body when reading the project list failed: the fixed heading, the error's own text and
// "Thử lại", centred and at most 460 wide.

#include <functional>

#include <QWidget>

class QvButton;
class QvStyledText;

namespace quorvel {

class LoadErrorView : public QWidget {
  Q_OBJECT

 public:
  explicit LoadErrorView(QWidget* parent = nullptr);

  void setError(const QString& text, std::function<void()> onRetry);
  QString errorText() const;
  QvButton* retryButton() const { return retry_; }

 private:
  QvStyledText* error_ = nullptr;
  QvButton* retry_ = nullptr;
};

}  // namespace quorvel
