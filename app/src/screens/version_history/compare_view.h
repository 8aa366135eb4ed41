#pragma once
// The history's workspace: the chosen version next to the current picture with the changed pixels
// outlined, the buttons that copy or restore the version, and the timelapse card with its player and
// export buttons. Stateless: it shows the State it is given and reports presses through the State's
// callbacks; a callback that is empty disables its control.

#include <functional>
#include <memory>

#include <QString>
#include <QWidget>

#include "core/src/model/pixel_buffer.h"
#include "core/src/render/timelapse.h"

class QBoxLayout;
class QvButton;
class QvElidedLine;
class QvIconButton;
class QvSlider;

namespace quorvel {

class DiffPicture;
class FitPixels;

class CompareView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShotRowHeight = 250;
  static constexpr int kLapseSide = 180;
  static constexpr int kLapseColumnMin = 300;
  static constexpr int kLapseColumnMax = 520;
  static constexpr int kLapseGap = 20;
  // Slider steps: fine enough that every picture of the fullest timelapse has its own.
  static constexpr int kSliderDivisions = 1200;
  static inline const QString kHeading = QStringLiteral("So sánh với bản hiện tại");
  static inline const QString kLapseTitle = QStringLiteral("Timelapse quá trình vẽ");
  static inline const QString kLapseCaption =
      QStringLiteral("Ghi lại từng nét trong phiên này — chia sẻ quá trình làm sprite.");
  static inline const QString kCopyLabel = QStringLiteral("Tạo bản sao từ bản này");
  static inline const QString kRestoreLabel = QStringLiteral("Khôi phục bản này");
  static inline const QString kVideoLabel = QStringLiteral("Xuất video .mp4");
  static inline const QString kVideoTooltip = QStringLiteral("Cần bộ mã hoá video của hệ điều hành — chưa hỗ trợ");
  static inline const QString kGifLabel = QStringLiteral("GIF 15 giây");
  static inline const QString kPlayTooltip = QStringLiteral("Phát timelapse");
  static inline const QString kPauseTooltip = QStringLiteral("Dừng timelapse");

  struct State {
    QString headingNote;  // at the right of the heading
    PixelBufferPtr old;
    std::shared_ptr<const PixelDiff> diff;
    QString oldCaption;
    PixelBufferPtr current;
    QString currentCaption;
    std::function<void()> onCopy;
    std::function<void()> onRestore;

    PixelBufferPtr lapsePicture;  // none: the box stays empty
    bool playing = false;
    double lapseValue = 0;
    QString timeText;
    QString statsLine;
    std::function<void()> onTogglePlay;
    std::function<void(double)> onScrub;
    std::function<void()> onGif;
  };

  explicit CompareView(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }
  // Whether the timelapse card's column sits under its picture (a narrow workspace).
  bool lapseWrapped() const;

  DiffPicture* oldPicture() const { return old_; }
  DiffPicture* currentPicture() const { return current_; }
  QvButton* copyButton() const { return copy_; }
  QvButton* restoreButton() const { return restore_; }
  QvButton* gifButton() const { return gif_; }
  QvButton* videoButton() const { return video_; }
  QvIconButton* playButton() const { return play_; }
  QvSlider* slider() const { return slider_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* makeShot(DiffPicture* picture, QvElidedLine* caption);
  QWidget* makeLapseCard();

  State state_;
  QvElidedLine* headingNote_ = nullptr;
  DiffPicture* old_ = nullptr;
  DiffPicture* current_ = nullptr;
  QvElidedLine* oldCaption_ = nullptr;
  QvElidedLine* currentCaption_ = nullptr;
  QvButton* copy_ = nullptr;
  QvButton* restore_ = nullptr;
  QBoxLayout* lapseRow_ = nullptr;
  FitPixels* lapse_ = nullptr;
  QvIconButton* play_ = nullptr;
  QvSlider* slider_ = nullptr;
  QvElidedLine* time_ = nullptr;
  QvElidedLine* stats_ = nullptr;
  QvButton* video_ = nullptr;
  QvButton* gif_ = nullptr;
  bool shownPlaying_ = false;
};

}  // namespace quorvel
