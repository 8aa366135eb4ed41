#pragma once
// The card of an open under way: the spinner, "Đang mở" and the file's title, the stage, the progress
// bar, and the frame line beside the percentage. It speaks as one line: "Đang mở title, stage, n%".

#include <QWidget>

#include "app/src/screens/editor_loading/open_state.h"

class QvProgressBar;
class QvStyledText;

namespace quorvel {

class LoadingSpinner;

class LoadingCard : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxWidth = 400;

  explicit LoadingCard(QWidget* parent = nullptr);

  void setState(const QString& title, const OpenLoading& state);
  // "Đang mở " + title + ", " + stage + ", " + percent + "%".
  static QString spokenLine(const QString& title, const OpenLoading& state);

  LoadingSpinner* spinner() const { return spinner_; }
  QvProgressBar* bar() const { return bar_; }
  QString stageText() const;
  QString frameText() const;
  QString percentText() const;
  // As wide as it may be: the card fills up to 400 of the room it gets.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LoadingSpinner* spinner_ = nullptr;
  QvStyledText* heading_ = nullptr;
  QvStyledText* stage_ = nullptr;
  QvProgressBar* bar_ = nullptr;
  QvStyledText* frames_ = nullptr;
  QvStyledText* percent_ = nullptr;
};

// The surface both cards of the loading screen sit on: raised, with a 1 px line and 14 px corners.
void paintLoadingCardSurface(QWidget& card);

}  // namespace quorvel
