/*
 * Builds the preview card once and afterwards only refreshes it from the state it is given. User
 * input flows out through the callbacks set at the end of the constructor, which run the actions
 * of the latest state; new values flow back in through setState, which fills the labels, switches
 * and slider and hands a fresh scene to the preview. A private square widget between the card's
 * layout and the preview keeps the picture square and centred.
 */
#include "app/src/screens/motion_editor/motion_preview_card.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/motion_editor/fps_slider.h"
#include "app/src/screens/motion_editor/motion_preview.h"
#include "app/src/screens/motion_editor/motion_tap.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

// Holds the preview as a centred square: the width it is given (at most 336), or with expand the
// smaller side of its room.
class MotionPreviewCard::Square final : public QWidget {
 public:
  explicit Square(MotionPreview* preview) : preview_(preview) {
    // The square becomes the preview's Qt parent and so deletes it. No layout manages the preview;
    // resizeEvent alone places it.
    preview_->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  }
  void setExpand(bool expand) {
    expand_ = expand;
    setSizePolicy(QSizePolicy::Expanding, expand ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    // hasHeightForWidth changes its answer with expand_, so the surrounding layout has to ask for
    // the sizes again.
    updateGeometry();
  }
  // Height follows width only when not expanding: 300 wide asks for 300 high, 500 wide for 336.
  // When expanding, the layout hands out the height and resizeEvent fits the square into it.
  bool hasHeightForWidth() const override { return !expand_; }
  int heightForWidth(int width) const override { return std::min(width, kMaxSide); }
  QSize sizeHint() const override { return {kMaxSide, kMaxSide}; }
  // Far below the size hint, so that a narrow or low window can shrink the preview instead of
  // being held open by it.
  QSize minimumSizeHint() const override { return {40, 40}; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    // Expanding in a room of 500 × 300, the side is min(500, 300, 336) = 300 and the preview
    // starts at x = 100. Otherwise the height is ignored and the side is 336, starting at x = 82.
    const int side = std::max(0, std::min({width(), expand_ ? height() : width(), kMaxSide}));
    preview_->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
  }

 private:
  MotionPreview* preview_;
  bool expand_ = false;
};

QString MotionPreviewCard::frameLabel(int frame, int frames, bool playing) {
  // Frames count from 0 inside and from 1 on screen: frame 2 of 8 reads "khung 3/8".
  return QStringLiteral("khung %1/%2").arg(frame + 1).arg(frames) + (playing ? QStringLiteral(" · đang phát") : QString());
}

MotionPreviewCard::MotionPreviewCard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("animate-preview-card"));
  // The rows are laid out on this inner widget, which is wrapped in a padded panel at the end.
  // Widgets made without a parent get theirs once their row's layout joins the column.
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  auto* header = new QHBoxLayout;
  header->addWidget(new QvStyledText(QStringLiteral("Xem trước"),
                                     QvType::titleSmall().withSize(15).withWeight(600).withColor(QColor(QvColors::textStrong))));
  frame_ = new QvElidedLine(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  frame_->setObjectName(QStringLiteral("animate-frame"));
  frame_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The stretch gives the label all the room beside the heading, and its right alignment then puts
  // the text at the card's edge.
  header->addWidget(frame_, 1);
  column->addLayout(header);

  preview_ = new MotionPreview;
  square_ = new Square(preview_);
  // The only row with a stretch factor, so height to spare goes to the square first and the rows
  // around it stay compact.
  column->addWidget(square_, 1);

  auto* transport = new QHBoxLayout;
  transport->setSpacing(6);
  previous_ = new QvIconButton(QvIcons::chevronLeft(), QStringLiteral("Khung trước"));
  previous_->setObjectName(QStringLiteral("animate-prev"));
  play_ = new QvButton(QStringLiteral("Phát"), QvButtonVariant::primary, QvButtonSize::regular);
  play_->setObjectName(QStringLiteral("animate-play"));
  play_->setExpand(true);
  play_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  next_ = new QvIconButton(QvIcons::chevronRight(), QStringLiteral("Khung sau"));
  next_->setObjectName(QStringLiteral("animate-next"));
  transport->addWidget(previous_);
  transport->addWidget(play_, 1);
  transport->addWidget(next_);
  column->addLayout(transport);

  auto* switches = new QWidget;
  // A wrapping layout lets the switches move to another line when the card is too narrow for all
  // three.
  auto* wrap = new QvWrapLayout(6, 6, switches);
  wrap->setContentsMargins(0, 0, 0, 0);
  onion_ = new PillToggle(QStringLiteral("Onion: trước đỏ, sau xanh"));
  onion_->setObjectName(QStringLiteral("animate-onion"));
  path_ = new PillToggle(QStringLiteral("Đường chuyển động"));
  path_->setObjectName(QStringLiteral("animate-path"));
  grid_ = new PillToggle(QStringLiteral("Lưới"));
  grid_->setObjectName(QStringLiteral("animate-grid"));
  for (PillToggle* toggle : {onion_, path_, grid_}) wrap->addWidget(toggle);
  column->addWidget(switches);
  column->addSpacing(-6);  // the switches and the speed row stand 4 apart

  auto* speed = new QHBoxLayout;
  speed->setSpacing(8);
  speed->addWidget(new QvStyledText(QStringLiteral("Tốc độ"), QvType::caption().withColor(QColor(QvColors::textMuted))));
  slider_ = new FpsSlider;
  speed->addWidget(slider_, 1);
  fps_ = new QvStyledText(QString(), QvType::mono13());
  fps_->setObjectName(QStringLiteral("animate-fps-text"));
  fps_->setAlignment(Qt::AlignRight);
  // A fixed width keeps the slider's length steady while the text changes between, say, "8 fps"
  // and "12 fps".
  fps_->setFixedWidth(56);
  speed->addWidget(fps_);
  column->addLayout(speed);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new PanelCard(content, QMargins(16, 16, 16, 16), QColor(QvColors::raised)));

  // The callbacks capture the card and read actions_ when they run, not now. setState can
  // therefore replace the actions at any time without connecting anything again.
  previous_->setOnPressed([this] { runMotionAction(actions_.step, -1); });
  next_->setOnPressed([this] { runMotionAction(actions_.step, +1); });
  play_->setOnPressed([this] { runMotionAction(actions_.togglePlay); });
  onion_->setOnTap([this] { runMotionAction(actions_.toggleOnion); });
  path_->setOnTap([this] { runMotionAction(actions_.togglePath); });
  grid_->setOnTap([this] { runMotionAction(actions_.toggleGrid); });
  // Changes and the release go to separate actions, so the receiver can tell values still in
  // motion from the final one.
  slider_->setOnChanged([this](double value) { runMotionAction(actions_.setFps, value); });
  slider_->setOnReleased([this](double value) { runMotionAction(actions_.commitFps, value); });
}

void MotionPreviewCard::setExpand(bool expand) {
  // Both levels have to change together: the square must accept extra height, and the card must be
  // allowed to receive it. With Maximum the card does not grow beyond its size hint.
  square_->setExpand(expand);
  setSizePolicy(QSizePolicy::Preferred, expand ? QSizePolicy::Expanding : QSizePolicy::Maximum);
}

QString MotionPreviewCard::fpsText() const { return fps_->text(); }

QString MotionPreviewCard::shownFrame() const { return frame_->text(); }

void MotionPreviewCard::setState(const AnimateViewState& state) {
  // Until the first call actions_ is default-constructed, so the card needs a state before its
  // controls have the screen's actions to run.
  actions_ = state.actions;
  frame_->setText(frameLabel(state.frame, state.frameCount, state.playing));
  MotionScene scene;
  scene.width = state.width;
  scene.height = state.height;
  scene.current = state.current;
  // The onion and the path show whenever their data is present; showOnion and showPath below only
  // set the look of the switches. To hide either, the state must leave its data out. The grid
  // alone is passed on as a flag.
  scene.previous = state.previous;
  scene.next = state.next;
  scene.path = state.path;
  scene.frame = state.frame;
  scene.grid = state.showGrid;
  preview_->setScene(std::move(scene));
  // The label names what a press will do, not what is going on: stop while playing, play while
  // stopped.
  play_->setLabel(state.playing ? QStringLiteral("Dừng") : QStringLiteral("Phát"));
  onion_->setChosen(state.showOnion);
  path_->setChosen(state.showPath);
  grid_->setChosen(state.showGrid);
  slider_->setValue(state.fps);
  fps_->setText(QStringLiteral("%1 fps").arg(state.fps));
}

}  // namespace quorvel
