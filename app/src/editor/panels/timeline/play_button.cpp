/*
 * Paints a play or pause box and keeps it in step with the controller. The constructor leaves the
 * button in its stopped look without a tap handler, and sync then installs or removes the handler
 * and switches icon, label and toggled state. Face reads playing_ and the enabled state from the
 * button while painting, so both are updated before a repaint is asked for.
 */
#include "app/src/editor/panels/timeline/play_button.h"

#include <QPainter>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/timeline/timeline_shape.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icon_painter.h"
#include "design/src/qv_icons.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {

constexpr double kIconSize = 18;
constexpr int kPlayingLineAlpha = 0x73;  // 45 %

}  // namespace

// Paints from the button's fields through a back pointer; size_ must be set before the face is
// made, since its constructor reads it.
class PlayButton::Face final : public QWidget {
 public:
  explicit Face(PlayButton* button) : button_(button) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(button->size_, button->size_);
  }

 protected:
  QSize sizeHint() const override { return {button_->size_, button_->size_}; }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const bool playing = button_->playing_;
    const QColor fill = playing ? QvColors::withAlpha(QvColors::accent, QvColors::accentTintAlpha)
                                : QColor(QvColors::raised);
    const QColor line = playing ? QvColors::withAlpha(QvColors::accent, kPlayingLineAlpha) : QColor(QvColors::border);
    QvPainting::roundedBox(painter, rect(), TimelineShape::kBoxRadius, fill, line);
    QColor ink(playing ? QvColors::accent : QvColors::textStrong);
    // The disabled ink replaces the one chosen above, whichever icon is shown.
    if (!button_->isTapEnabled()) ink = QColor(QvColors::textDisabled);
    const QvIconDataPtr& icon = playing ? QvIcons::pause() : QvIcons::play();
    // Moves the origin so the icon sits in the middle: in a box of 56 it starts at (56 - 18) / 2 =
    // 19 both ways.
    painter.translate((width() - kIconSize) / 2, (height() - kIconSize) / 2);
    QvIconPainter(icon, ink, icon->strokeWidth()).paint(painter, {kIconSize, kIconSize});
  }

 private:
  PlayButton* button_;
};

PlayButton::PlayButton(int size, QWidget* parent) : QvTapArea(parent), size_(size) {
  face_ = new Face(this);
  setContent(face_);
  setBorderRadius(TimelineShape::kFocusRingRadius);
  setMinSize({44, 44});
  setSemanticLabel(QStringLiteral("Phát"));
  setToggled(false);
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });

  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void PlayButton::sync(EditorController& controller) {
  // A playback that runs on with a single frame left (its other frames were deleted meanwhile) can
  // still be stopped here.
  const bool canPlay = controller.document().frameCount() >= 2 || controller.isPlaying();
  // The handler is replaced only when the answer changes. With one frame left and playback running
  // canPlay stays true; once playback has stopped, the next sync removes the handler.
  if (canPlay != isTapEnabled()) {
    if (canPlay) {
      setOnTap(scopeAction(this, [](EditorScope& scope) { scope.controller().togglePlay(); }));
    } else {
      setOnTap(nullptr);
    }
    face_->update();
  }
  const bool playing = controller.isPlaying();
  // playing_ starts false, matching the label and toggled state set in the constructor, so nothing
  // needs setting until playback first starts.
  if (playing != playing_) {
    playing_ = playing;
    setSemanticLabel(playing_ ? QStringLiteral("Dừng") : QStringLiteral("Phát"));
    setToggled(playing_);
    face_->update();
  }
}

}  // namespace quorvel
