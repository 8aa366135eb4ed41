/*
 * Builds the preview's side panel once and afterwards only refreshes its controls. The constructor
 * creates and arranges them; setState stores the state it gets and passes values and callbacks on
 * to the controls. A user's change goes out through the stored callback, and the owner answers
 * with a new setState, so the panel never edits its own state. The callbacks are looked up in
 * state_ at the time of the change.
 */
#include "app/src/screens/game_preview/game_panel.h"

#include <cmath>
#include <utility>

#include <QVBoxLayout>

#include "app/src/screens/game_preview/game_run.h"
#include "app/src/screens/kit_panel/panel_card.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/call_copy.h"
#include "design/src/widgets/qv_section_label.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {

// The key becomes the row's object name. Its real value and callback arrive with setState.
SwitchRow* switchRow(const QString& title, const QString& key) {
  auto* row = new SwitchRow({title, std::nullopt, false, {}, std::nullopt});
  row->setObjectName(key);
  return row;
}

}  // namespace

GamePanel::GamePanel(QWidget* parent) : QWidget(parent) {
  // The option values are the zoom factors themselves, so setState can pass the zoom in and read
  // it back with toInt.
  zoom_ = new QvSegmented({{2, QStringLiteral("×2"), {}}, {3, QStringLiteral("×3"), {}}, {4, QStringLiteral("×4"), {}}}, 3, 44);
  zoom_->setObjectName(QStringLiteral("game-zoom"));
  visibleArea_ = new QvStyledText(QString(), QvType::caption().withColor(QColor(QvColors::textMuted)));
  visibleArea_->setObjectName(QStringLiteral("game-visible"));
  // Both sliders take their limits and value text from GameRun, so a limit changed there carries
  // over to the panel.
  speed_ = new QvSlider(QStringLiteral("Tốc độ chạy"), 14, GameRun::kMinSpeed, GameRun::kMaxSpeed,
                        GameRun::kMaxSpeed - GameRun::kMinSpeed, &GameRun::speedText);
  speed_->setObjectName(QStringLiteral("game-speed"));
  jump_ = new QvSlider(QStringLiteral("Độ cao nhảy"), 4, GameRun::kMinJump, GameRun::kMaxJump,
                       GameRun::kMaxJump - GameRun::kMinJump, &GameRun::jumpText);
  jump_->setObjectName(QStringLiteral("game-jump"));
  hitbox_ = switchRow(QStringLiteral("Hiện hộp va chạm"), QStringLiteral("game-hitbox"));
  slow_ = switchRow(QStringLiteral("Chạy chậm ×0.5"), QStringLiteral("game-slow"));
  grid_ = switchRow(QStringLiteral("Lưới ô 16 px"), QStringLiteral("game-grid"));
  parallax_ = switchRow(QStringLiteral("Nền parallax"), QStringLiteral("game-parallax"));

  auto* cardColumn = new QWidget;
  auto* card = new QVBoxLayout(cardColumn);
  card->setContentsMargins(0, 0, 0, 0);
  card->setSpacing(6);
  card->addWidget(new QvStyledText(QStringLiteral("Dùng dữ liệu đã làm"),
                                   QvType::bodySmall().withWeight(700).withColor(QColor(QvColors::textStrong))));
  card->addWidget(new QvStyledText(
      QStringLiteral("Sprite & hoạt ảnh từ trình vẽ, tileset platformer, hộp nhận đòn từ màn Hitbox."),
      QvType::caption().withColor(QColor(QvColors::text))));
  card->addWidget(new QvStyledText(QStringLiteral("coyote 6 khung · đệm nhảy 6 khung"),
                                   QvType::mono12().withColor(QColor(QvColors::accent))));

  // The controls were made without a parent. Adding them to this layout makes the panel their
  // parent, and so their owner.
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(new QvSectionLabel(QStringLiteral("Tỉ lệ pixel trên màn")));
  column->addWidget(zoom_);
  column->addWidget(visibleArea_);
  column->addSpacing(8);
  column->addWidget(new QvSectionLabel(QStringLiteral("Cảm giác điều khiển")));
  column->addWidget(speed_);
  column->addWidget(jump_);
  column->addWidget(hitbox_);
  column->addWidget(slow_);
  column->addWidget(grid_);
  column->addWidget(parallax_);
  column->addSpacing(8);
  column->addWidget(new PanelCard(cardColumn, QMargins(14, 14, 14, 14), QColor(QvColors::raised)));
  // Takes up the spare height, so the controls stay packed at the top of a tall panel.
  column->addStretch(1);
}

void GamePanel::setState(State state) {
  // Stored first: the lines below read state_, and the parameter is empty of its contents after
  // the move.
  state_ = std::move(state);
  zoom_->setValue(state_.zoom);
  // The owner may answer onZoom with another setState, which replaces state_.onZoom while it is
  // still running. That is why this goes through callCopy and not straight through the member; the
  // sliders do the same.
  zoom_->setOnChanged([this](const QVariant& value) { callCopy(state_.onZoom, value.toInt()); });
  visibleArea_->setText(state_.visibleArea);
  speed_->setValue(state_.speed);
  // The slider reports a double. Rounding turns 13.9999 into 14, where a bare cast would give 13.
  speed_->setOnChanged([this](double value) { callCopy(state_.onSpeed, static_cast<int>(std::lround(value))); });
  jump_->setValue(state_.jump);
  jump_->setOnChanged([this](double value) { callCopy(state_.onJump, static_cast<int>(std::lround(value))); });
  // Starts from the row's present state and changes two fields, so the title and the rest of the
  // row are kept.
  const auto sync = [](SwitchRow* row, bool value, const std::function<void(bool)>& onChanged) {
    SwitchRow::State rowState = row->state();
    rowState.value = value;
    rowState.onChanged = onChanged;
    row->setState(std::move(rowState));
  };
  sync(hitbox_, state_.showHitbox, state_.onShowHitbox);
  sync(slow_, state_.slow, state_.onSlow);
  sync(grid_, state_.grid, state_.onGrid);
  sync(parallax_, state_.parallax, state_.onParallax);
}

}  // namespace quorvel
