/*
 * Builds its controls once in the constructor and leaves whatever depends on the document blank or
 * without an action. sync() then fills in that state from the controller: it matches the number of
 * frame boxes to the frame count, marks the current frame, and sets the texts and the actions that
 * have limits. A press goes through scopeAction to the controller and changes nothing in the tab
 * itself, so the tab shows the result once sync() runs again.
 */
#include "app/src/editor/panels/all_tools/feature_frame_tab.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/src/commands/editor_flag.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/all_tools/sheet_box.h"
#include "app/src/editor/panels/all_tools/sheet_link.h"
#include "app/src/editor/panels/all_tools/sheet_look.h"
#include "app/src/routing/screen_ids.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// Passed as both the base size and the width, so the frame boxes and the duplicate box match.
constexpr double kFrameSide = 52;

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QvTextStyle& frameNumber() {
  static const QvTextStyle style = QvType::mono().withSize(14).withWeight(600).withColor(QColor(QvColors::textStrong));
  return style;
}

// The cast is unchecked: call this just for boxes built around a SheetText, as the frame boxes,
// play_ and onion_ are. A box holding an icon would break it.
SheetText* textOf(SheetBox* box) { return static_cast<SheetText*>(box->child()); }

}  // namespace

FeatureFrameTab::FeatureFrameTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fs-frame"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  frames_ = new QWidget;
  new QvWrapLayout(6, 6, frames_);
  // Starts as the sole item of the wrap layout and without an action. sync() keeps it behind the
  // frame boxes and decides whether it can be pressed.
  add_ =
      new SheetBox(new SheetText(QStringLiteral("+"), SheetStyles::muted().withSize(20)),
                   QStringLiteral("Nhân bản khung"), SheetBox::Look::of(kFrameSide, 10).wide(kFrameSide).plainIdle());
  add_->setObjectName(QStringLiteral("fs-frame-add"));
  frames_->layout()->addWidget(add_);
  column->addWidget(frames_);

  column->addSpacing(12);
  auto* controlsHolder = new QWidget;
  auto* controls = new QvWrapLayout(6, 6, controlsHolder);
  auto* playText = new SheetText(QString(), SheetStyles::label13());
  playText->setColor(QColor(QvColors::accent));
  play_ = new SheetBox(playText, QString(), SheetBox::Look::of(44, 8).padded(QMargins(16, 0, 16, 0)));
  play_->setObjectName(QStringLiteral("fs-play"));
  // Stays in the active look whether or not the animation runs; sync() changes just its text and
  // spoken label.
  play_->setActive(true);
  play_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Set once here, because the toggle reads the playback state when pressed and needs no value
  // captured in advance.
  play_->setAction(scopeAction(play_, [](EditorScope& scope) { scope.controller().togglePlay(); }));
  controls->addWidget(play_);
  const QString onionText = QStringLiteral("Onion skin");
  onion_ = new SheetBox(new SheetText(onionText, SheetStyles::label13()), onionText,
                        SheetBox::Look::of(44, 8).padded(QMargins(14, 0, 14, 0)).idleFill(QColor(Qt::transparent)));
  onion_->setObjectName(QStringLiteral("fs-onion"));
  onion_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  onion_->setAction(scopeAction(onion_, [](EditorScope& scope) { scope.controller().toggle(EditorFlag::onion); }));
  controls->addWidget(onion_);
  const QString removeText = QStringLiteral("Xoá khung");
  auto* removeLabel = new SheetText(removeText, SheetStyles::label13());
  removeLabel->setColor(QColor(QvColors::error));
  // Gets its action in sync(), since deletion depends on how many frames there are.
  remove_ = new SheetBox(removeLabel, removeText, SheetBox::Look::of(44, 8).padded(QMargins(14, 0, 14, 0)));
  remove_->setObjectName(QStringLiteral("fs-frame-del"));
  remove_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  controls->addWidget(remove_);
  column->addWidget(controlsHolder);

  column->addSpacing(12);
  auto* speed = new QHBoxLayout;
  speed->setSpacing(8);
  auto* speedText = new SheetText(QStringLiteral("Tốc độ"), SheetStyles::label13());
  speedText->setColor(QColor(QvColors::textMuted));
  speed->addWidget(speedText);
  slower_ = new SheetBox(new SheetText(QStringLiteral("−"), SheetStyles::label13()), QStringLiteral("Giảm fps"),
                         SheetBox::Look::of(44, 8).wide(44));
  slower_->setObjectName(QStringLiteral("fs-fps-down"));
  speed->addWidget(slower_);
  fps_ = new SheetText(QString(), QvType::mono().withSize(13).withColor(QColor(QvColors::textStrong)));
  fps_->setObjectName(QStringLiteral("fs-fps"));
  speed->addWidget(fps_);
  faster_ = new SheetBox(new SheetText(QStringLiteral("+"), SheetStyles::label13()), QStringLiteral("Tăng fps"),
                         SheetBox::Look::of(44, 8).wide(44));
  faster_->setObjectName(QStringLiteral("fs-fps-up"));
  speed->addWidget(faster_);
  speed->addStretch(1);
  column->addLayout(speed);

  column->addSpacing(12);
  auto* animate = SheetLink::toScreen(ScreenIds::kAnimate, QStringLiteral("Xưởng chuyển động"),
                                      QStringLiteral("Hoạt ảnh theo lớp bộ phận: mẫu, nội suy, sự kiện"), true, 44);
  animate->setObjectName(ScreenIds::navKey(ScreenIds::kAnimate));
  column->addWidget(animate);
  column->addSpacing(12);
  auto* timeline = SheetLink::toScreen(ScreenIds::kTimeline, QStringLiteral("Mở timeline đầy đủ"),
                                       QStringLiteral("Thời lượng từng khung, tag, onion skin nhiều khung"), false, 44);
  timeline->setObjectName(ScreenIds::navKey(ScreenIds::kTimeline));
  column->addWidget(timeline);
}

// Safe to repeat with unchanged state: the box count then already matches, and the rest is
// rewritten with the same values. Run it after each controller change shown here, because some
// actions below carry values captured during this call.
void FeatureFrameTab::sync(EditorController& controller) {
  const int frames = controller.document().frameCount();
  auto* flow = frames_->layout();
  // Boxes are added and removed at the end only, so box i stands for frame i for as long as it
  // exists. Going from 5 frames to 3 deletes the boxes labelled 5 and 4. Deleting a widget also
  // takes it out of its parent and layout.
  while (static_cast<int>(frameBoxes_.size()) > frames) {
    delete frameBoxes_.back();
    frameBoxes_.pop_back();
  }
  while (static_cast<int>(frameBoxes_.size()) < frames) {
    const int i = static_cast<int>(frameBoxes_.size());
    // The label counts from 1 while the object name and the captured index count from 0: the first
    // box reads "1", is named "fs-frame-0" and selects frame 0.
    auto* box = new SheetBox(new SheetText(QString::number(i + 1), frameNumber()),
                             QStringLiteral("Khung ") + QString::number(i + 1),
                             SheetBox::Look::of(kFrameSide, 10).wide(kFrameSide));
    box->setObjectName(QStringLiteral("fs-frame-") + QString::number(i));
    box->setAction(scopeAction(box, [i](EditorScope& scope) { scope.controller().selectFrame(i); }));
    // Frames come before the duplicate box.
    flow->removeWidget(add_);
    // addWidget appends, so the duplicate box is taken out first and put back after the new box;
    // otherwise new frames would land behind it.
    flow->addWidget(box);
    flow->addWidget(add_);
    frameBoxes_.push_back(box);
  }
  // Goes over all boxes, not just new ones, because the current frame can change while the count
  // stays the same.
  for (int i = 0; i < frames; ++i) {
    const bool current = i == controller.frame();
    SheetBox* box = frameBoxes_[static_cast<std::size_t>(i)];
    box->setActive(current);
    box->setToggled(current);
    textOf(box)->setColor(QColor(current ? QvColors::accent : QvColors::textStrong));
  }
  // At the frame limit the box gets an empty function in place of the duplicate action. This is
  // set again on each sync, so the action returns once a frame is deleted.
  add_->setAction(frames < PixelDocument::kMaxFrames
                      ? scopeAction(add_, [](EditorScope& scope) { scope.controller().duplicateFrame(); })
                      : std::function<void()>());

  // The text names what a press will do, not the present state, and doubles as the spoken label so
  // the two agree.
  const QString playText = controller.isPlaying() ? QStringLiteral("Dừng") : QStringLiteral("Phát hoạt ảnh");
  textOf(play_)->setText(playText);
  play_->setSemanticLabel(playText);
  const bool onion = controller.onion();
  onion_->setActive(onion);
  onion_->setToggled(onion);
  textOf(onion_)->setColor(QColor(onion ? QvColors::accent : QvColors::textMuted));
  // The last remaining frame cannot be deleted from here: with one frame the action is empty.
  remove_->setAction(frames > 1 ? scopeAction(remove_, [](EditorScope& scope) { scope.controller().removeFrame(); })
                                : std::function<void()>());

  const int fps = controller.motionFps();
  fps_->setText(QString::number(fps) + QStringLiteral(" fps"));
  // The new speed is worked out from the fps captured now, not at the press. At 12 fps the two
  // boxes set 11 and 13; without another sync, a second press on the faster box would set 13
  // again. At kMinFps this box has no action.
  slower_->setAction(fps > kMinFps
                         ? scopeAction(slower_, [fps](EditorScope& scope) { scope.controller().setMotionFps(fps - 1); })
                         : std::function<void()>());
  // Testing with less-than also covers speeds above this tab's range: at 60 fps this box has no
  // action, while the slower box still steps down to 59.
  faster_->setAction(fps < kMaxFps
                         ? scopeAction(faster_, [fps](EditorScope& scope) { scope.controller().setMotionFps(fps + 1); })
                         : std::function<void()>());
}

}  // namespace quorvel
