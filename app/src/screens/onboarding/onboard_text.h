#pragma once
// The text column of an onboarding page: the page counter, the title, the body and a row of the three
// step dots with the buttons the page offers. Lays its children out itself and reports the height it
// needs for a width.

#include <QWidget>
#include <array>
#include <functional>

class QVariantAnimation;
class QvButton;
class QvTapArea;
class QvStyledText;

namespace quorvel {

class OnboardStep;

namespace detail {

// A step dot's picture: a fully rounded bar 8 high, 28 wide in accent for the current page and 8 wide in
// border otherwise, changing over 180 ms.
class StepDot : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMs = 180;

  explicit StepDot(bool current, QWidget* parent = nullptr);
  // Changes the look over kMs, or at once when animate is false or motion is reduced.
  void setCurrent(bool current, bool animate = true);
  bool isCurrent() const { return current_; }
  // 0 for another page's look, 1 for the current page's; between the two while it changes.
  double position() const { return position_; }
  QVariantAnimation* animation() const { return animation_; }

  QSize sizeHint() const override { return {44, 44}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool current_;
  double position_;
  QVariantAnimation* animation_ = nullptr;
};

class OnboardText : public QWidget {
  Q_OBJECT

 public:
  struct Actions {
    std::function<void(int)> onSelect;
    std::function<void()> onBack;  // each button is offered only when its action is given
    std::function<void()> onNext;
    std::function<void()> onDone;
  };

  explicit OnboardText(QWidget* parent = nullptr);

  // Shows a page: label is the counter text, index the page number that the dots mark.
  void setContent(const QString& label, const OnboardStep& step, int index, Actions actions);
  // Compact windows set the title at 30 px instead of the display size.
  void setCompact(bool compact);

  QvStyledText* label() const { return label_; }
  QvStyledText* title() const { return title_; }
  QvStyledText* body() const { return body_; }
  QvTapArea* dot(int i) const { return dots_[i]; }
  StepDot* dotPicture(int i) const { return pictures_[i]; }
  QvButton* backButton() const { return back_; }
  QvButton* nextButton() const { return next_; }
  QvButton* doneButton() const { return done_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutChildren();

  QvStyledText* label_ = nullptr;
  QvStyledText* title_ = nullptr;
  QvStyledText* body_ = nullptr;
  std::array<QvTapArea*, 3> dots_{};
  std::array<StepDot*, 3> pictures_{};
  QvButton* back_ = nullptr;
  QvButton* next_ = nullptr;
  QvButton* done_ = nullptr;
  Actions actions_;
  bool shown_ = false;  // a page has been shown: later changes of page animate the dots
};

}  // namespace detail

}  // namespace quorvel
