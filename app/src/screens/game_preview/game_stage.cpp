/*
 * Lays out and paints the play-test view from a State handed in whole, and sends input back
 * through the callbacks that State carries. setState stores the new state, fills the texts, shows
 * or hides the event line and the win veil, then calls place to position everything; a resize
 * calls place too. Pads and keys do not touch the game themselves: their event handlers end in
 * onPad or onKey. These callbacks are looked up in the stored state at the moment of the event, so
 * a new State replaces them without rewiring.
 */
#include "app/src/screens/game_preview/game_stage.h"

#include <algorithm>
#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>

#include "app/src/screens/kit_frame/key_free_scroll.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_focus_ring.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// The game's own art colours ("Sweetie 16"), as the level and the sprite use them.
const QColor kGold(0xFF, 0xCD, 0x75);
const QColor kLight(0xF4, 0xF4, 0xF4);
const QColor kJumpPad = QColor(0xB1, 0x3E, 0x53, 153);  // 60 %
const QColor kRunPad = QColor(0x1A, 0x1C, 0x2C, 140);
const QColor kVeil = QColor(0x1A, 0x1C, 0x2C, 179);  // 70 %
const QColor kPadRing = QColor(0xF4, 0xF4, 0xF4, 153);
constexpr int kRunPadSize = 64;
constexpr int kJumpPadSize = 76;
constexpr int kFrameRadius = 44;
// Used for both the screen's mask and the focus ring, so that the ring follows the clipped
// corners.
constexpr int kScreenRadius = 18;

QvStyledText* overlayText(const QvTextStyle& style, QWidget* parent) {
  auto* text = new QvStyledText(QString(), style, parent);
  // Without this a text would take the presses meant for the widget beneath it.
  text->setAttribute(Qt::WA_TransparentForMouseEvents);
  return text;
}

void placeAt(QWidget* widget, int x, int y) {
  widget->adjustSize();
  widget->move(x, y);
}

}  // namespace

GameTouchPad::GameTouchPad(const QString& glyph, const QString& label, int size, QColor color, QWidget* parent)
    : QvTapArea(parent), glyph_(glyph), color_(color) {
  setFixedSize(size, size);
  setMinSize(QSizeF(size, size));
  setBorderRadius(size / 2.0);
  setSemanticLabel(label);
  // Keyboard focus stays with the stage while a pad is pressed, so the game keys go on working.
  setFocusPolicy(Qt::NoFocus);
  // Assistive technology activates the pad as one tap: pressed, then released at once.
  setOnTap([this] {
    change(true);
    change(false);
  });
}

void GameTouchPad::change(bool down) {
  // Stored before the callback runs, so isDown already tells the new state inside it.
  down_ = down;
  update();
  callCopy(onChange_, down);
}

void GameTouchPad::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  event->accept();
  change(true);
}

void GameTouchPad::mouseReleaseEvent(QMouseEvent* event) {
  // A release counts only after a press: a pad already let go by hideEvent does not report up a
  // second time.
  if (event->button() != Qt::LeftButton || !down_) return event->ignore();
  event->accept();
  change(false);
}

void GameTouchPad::hideEvent(QHideEvent* event) {
  // A pad that goes away while held is let go, as a cancelled pointer is.
  if (down_) change(false);
  QvTapArea::hideEvent(event);
}

void GameTouchPad::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kPadRing, 2));
  painter.setBrush(down_ ? color_.lighter(130) : color_);
  // Inset by 1 px because half of the 2 px ring falls outside the ellipse's edge and would be cut
  // off.
  painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
  QFont font = QvType::sans().font();
  font.setPixelSize(height() * 3 / 8);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(kLight);
  painter.drawText(rect(), Qt::AlignCenter, glyph_);
}

// The painted level.
class GameStage::Canvas : public QWidget {
 public:
  explicit Canvas(GameStage* stage, QWidget* parent) : QWidget(parent), stage_(stage) {
    setObjectName(QStringLiteral("game-canvas"));
    // Qt does not clear the background of an opaque widget, so the painter has to cover the whole
    // canvas each time.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    GamePainter::paint(painter, stage_->state_.frame);
  }

 private:
  GameStage* stage_;
};

// The dark device around the game screen.
class GameStage::Device : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QvColors::border), 2));
    painter.setBrush(QColor(QvColors::inset));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kFrameRadius, kFrameRadius);
  }
};

// The game screen: its children stacked, clipped to its rounded corners.
class GameStage::Screen : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // A widget mask also clips child widgets, which a rounded background would not do. It is built
  // for one size, so each resize has to make it again.
  void resizeEvent(QResizeEvent*) override {
    QPainterPath corners;
    corners.addRoundedRect(QRectF(rect()), kScreenRadius, kScreenRadius);
    setMask(QRegion(corners.toFillPolygon().toPolygon()));
  }
};

GameStage::GameStage(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setObjectName(QStringLiteral("game-stage"));

  // Created without a parent: the scroll area takes ownership in setWidget below.
  column_ = new QWidget;
  device_ = new Device(column_);
  screen_ = new Screen(device_);
  screen_->setObjectName(QStringLiteral("game-screen"));
  // Siblings stack in order of creation, so the canvas comes first and the texts, pads and veil
  // made after it lie above it.
  canvas_ = new Canvas(this, screen_);

  eventLine_ = overlayText(QvType::mono12().withColor(kLight), screen_);
  eventLine_->setObjectName(QStringLiteral("game-event"));
  hud_ = overlayText(QvType::mono13().withWeight(700).withColor(kGold), screen_);
  hud_->setObjectName(QStringLiteral("game-hud"));
  fps_ = overlayText(QvType::mono12().withColor(kLight), screen_);
  fps_->setObjectName(QStringLiteral("game-fps"));

  left_ = new GameTouchPad(QStringLiteral("◀"), QStringLiteral("Chạy trái"), kRunPadSize, kRunPad, screen_);
  left_->setObjectName(QStringLiteral("game-pad-left"));
  right_ = new GameTouchPad(QStringLiteral("▶"), QStringLiteral("Chạy phải"), kRunPadSize, kRunPad, screen_);
  right_->setObjectName(QStringLiteral("game-pad-right"));
  jump_ = new GameTouchPad(QStringLiteral("A"), QStringLiteral("Nhảy"), kJumpPadSize, kJumpPad, screen_);
  jump_->setObjectName(QStringLiteral("game-pad-jump"));
  left_->setOnChange([this](bool down) { callCopy(state_.onPad, GamePad::left, down); });
  right_->setOnChange([this](bool down) { callCopy(state_.onPad, GamePad::right, down); });
  jump_->setOnChange([this](bool down) { callCopy(state_.onPad, GamePad::jump, down); });

  veil_ = new QWidget(screen_);
  veil_->setObjectName(QStringLiteral("game-veil"));
  veil_->setAutoFillBackground(true);
  QPalette veilPalette = veil_->palette();
  veilPalette.setColor(QPalette::Window, kVeil);
  veil_->setPalette(veilPalette);
  auto* veilColumn = new QVBoxLayout(veil_);
  veilColumn->setAlignment(Qt::AlignCenter);
  veilColumn->setSpacing(0);
  auto* title = new QvStyledText(QStringLiteral("QUA MÀN!"), QvType::mono15().withSize(26).withWeight(700).withColor(kGold));
  title->setAlignment(Qt::AlignHCenter);
  winText_ = new QvStyledText(QString(), QvType::mono12().withColor(kLight));
  winText_->setObjectName(QStringLiteral("game-win"));
  winText_->setAlignment(Qt::AlignHCenter);
  winRestart_ = new QvButton(QStringLiteral("Chơi lại"), QvButtonVariant::primary, QvButtonSize::regular);
  winRestart_->setObjectName(QStringLiteral("game-win-restart"));
  // A click on the button leaves the focus on the stage, so the keys work at once in the new run.
  winRestart_->setFocusPolicy(Qt::NoFocus);
  winRestart_->setOnPressed([this] { callCopy(state_.onRestart); });
  veilColumn->addWidget(title, 0, Qt::AlignHCenter);
  veilColumn->addSpacing(6);
  veilColumn->addWidget(winText_, 0, Qt::AlignHCenter);
  veilColumn->addSpacing(14);
  veilColumn->addWidget(winRestart_, 0, Qt::AlignHCenter);
  veil_->hide();

  auto* hint = new QvStyledText(kHint, QvType::caption().withColor(QColor(QvColors::textMuted)));
  hint->setObjectName(QStringLiteral("game-hint"));
  hint->setAlignment(Qt::AlignHCenter);
  auto* columnLayout = new QVBoxLayout(column_);
  columnLayout->setContentsMargins(0, 16, 0, 16);
  columnLayout->setSpacing(kHintGap);
  // The equal stretches centre the device and hint when the stage is taller than both; when it is
  // lower they shrink to nothing and the column scrolls.
  columnLayout->addStretch(1);
  columnLayout->addWidget(device_, 0, Qt::AlignHCenter);
  columnLayout->addWidget(hint);
  columnLayout->addStretch(1);

  auto* scroll = new KeyFreeScroll(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidgetResizable(true);
  scroll->setWidget(column_);
  // The scroll area fills its widget with the light default; the stage shows the page behind it.
  column_->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  // The game is played with the keys the stage holds: Tab's focus shows round the game's screen, which
  // stays in view where the whole stage (its frame and hint) may not.
  QvFocusRing::attach(this, kScreenRadius, screen_);
}

GameTouchPad* GameStage::pad(GamePad pad) const {
  switch (pad) {
    case GamePad::left: return left_;
    case GamePad::right: return right_;
    case GamePad::jump: return jump_;
  }
  return nullptr;
}

// With the view sizes of GameRun, which round down, the screen can be a little smaller than the
// offer: 760 px at zoom 3 is 253 level pixels, so 759 px on screen, and 350 px becomes 116 and
// 348.
QSize GameStage::screenSize(const GamePainter::Frame& frame) {
  return {frame.viewW * frame.zoom, frame.viewH * frame.zoom};
}

QSize GameStage::deviceSize(QSize screen, int offered) {
  const int extra = offered >= GameRun::kMaxViewPx ? kWideFrameExtra : kNarrowFrameExtra;
  return {screen.width() + extra, screen.height() + kFrameExtraHeight};
}

void GameStage::setState(State state) {
  state_ = std::move(state);
  eventLine_->setVisible(state_.eventLine.has_value());
  if (state_.eventLine) eventLine_->setText(*state_.eventLine);
  hud_->setText(state_.hud);
  fps_->setText(state_.fps);
  canvas_->setAccessibleName(state_.canvasLabel);
  veil_->setVisible(state_.winText.has_value());
  if (state_.winText) winText_->setText(*state_.winText);
  // Placed after the texts are set, because the centred event line and the right-aligned frame
  // rate are positioned by their size hints.
  place();
  canvas_->update();
}

void GameStage::place() {
  const QSize screen = screenSize(state_.frame);
  // The 80 px of side room comes off first: a stage 840 px wide offers 760 and gets the wide
  // border, while 839 px offers 759 and gets the narrow one.
  const QSize device = deviceSize(screen, std::min(width() - 80, GameRun::kMaxViewPx));
  device_->setFixedSize(device);
  screen_->setGeometry((device.width() - screen.width()) / 2, (device.height() - screen.height()) / 2,
                       screen.width(), screen.height());
  // Only the level moves in a shake; the texts and pads are its siblings and stay put.
  canvas_->setGeometry(state_.shift, 0, screen.width(), screen.height());
  const int w = screen.width();
  const int h = screen.height();
  if (state_.eventLine) placeAt(eventLine_, (w - eventLine_->sizeHint().width()) / 2, 10);
  placeAt(hud_, 14, 10);
  placeAt(fps_, w - 14 - fps_->sizeHint().width(), 10);
  left_->move(16, h - 14 - kRunPadSize);
  right_->move(16 + kRunPadSize + 12, h - 14 - kRunPadSize);
  jump_->move(w - 20 - kJumpPadSize, h - 16 - kJumpPadSize);
  veil_->setGeometry(0, 0, w, h);
  // Kept on top, so that a won level covers the pads as well and presses reach the veil instead.
  veil_->raise();
}

void GameStage::keyPressEvent(QKeyEvent* event) { key(event, true); }

void GameStage::keyReleaseEvent(QKeyEvent* event) { key(event, false); }

void GameStage::key(QKeyEvent* event, bool down) {
  // Qt can report a held key as repeated events, releases included, so the repeat flag goes along
  // to tell them from real ones. An ignored event travels on to the parent widget.
  if (callCopy(state_.onKey, event->key(), down, event->isAutoRepeat())) {
    event->accept();
  } else {
    event->ignore();
  }
}

void GameStage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The width is told first, because the receiver may answer with a new State, and place then
  // works from the latest one.
  callCopy(onWidth_, width());
  place();
}

}  // namespace quorvel
