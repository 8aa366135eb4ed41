/*
 * Builds one tappable entry per editor kind and restyles the whole row whenever the state is set.
 * The constructor fills entries_ and labels_ in the order of TileEditorKinds::all(), and sync
 * walks that list with one index into both, so the three have to stay aligned. setState stores the
 * state and calls sync, which sets each entry's look, key, tap handler and width rule, while the
 * label works out the width it asks for.
 */
#include "app/src/screens/tile_kit/tile_kind_switcher.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/tile_kit/tile_controls.h"
#include "app/src/screens/tile_kit/tile_editor_kinds.h"
#include "app/src/screens/tile_kit/tile_tap_box.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_elided_line.h"

namespace quorvel {

namespace {

struct Metrics {
  int height;
  int inset;
  double radius;
  double entryRadius;
  // A height of 46 stands for the switcher look here, so changing that height in metricsOf would
  // also change fonts and margins. When expanded, the switcher drops from 13 to 12 while the tabs
  // keep 13.
  int fontSize(bool expand) const { return expand && height == 46 ? 12 : 13; }
  int sideMargin(bool expand) const { return expand ? 2 : (height == 46 ? 14 : 13); }
};

Metrics metricsOf(TileKindSwitcher::Look look) {
  return look == TileKindSwitcher::Look::switcher ? Metrics{46, 1, 8, 8} : Metrics{48, 1, 8, 6};
}

}  // namespace

// The entry's face: its label, centred on one line.
class TileKindSwitcher::Label : public QWidget {
 public:
  explicit Label(const QString& text) {
    auto* layout = new QHBoxLayout(this);
    line_ = new QvElidedLine(text, QvType::caption());
    line_->setAlignment(Qt::AlignCenter);
    layout->addWidget(line_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(44);
  }
  // Both remembered values start at 0, so the first call from sync replaces the line made by the
  // constructor. Later calls with the same size and colour keep the line and its text, and refresh
  // just the margins and the width.
  void show(int fontSize, QRgb color, int sideMargin, const QString& text) {
    layout()->setContentsMargins(sideMargin, 0, sideMargin, 0);
    const QvTextStyle style = QvType::caption().withSize(fontSize).withColor(QColor::fromRgba(color));
    // QvElidedLine keeps its style from construction: a new style takes a new line.
    if (fontSize != fontSize_ || color != color_) {
      fontSize_ = fontSize;
      color_ = color;
      auto* old = line_;
      line_ = new QvElidedLine(text, style);
      line_->setAlignment(Qt::AlignCenter);
      // replaceWidget hands back the old layout item, which the caller must delete; the old line
      // is a separate object and is deleted on its own.
      delete layout()->replaceWidget(old, line_);
      delete old;
    }
    const int textWidth = QFontMetrics(style.font()).horizontalAdvance(text);
    // A text 40 wide with side margins of 14 asks for 40 + 28 + 2 = 70.
    natural_ = textWidth + 2 * sideMargin + 2;
  }
  QSize sizeHint() const override { return {natural_, 44}; }

 private:
  QvElidedLine* line_ = nullptr;
  int fontSize_ = 0;
  QRgb color_ = 0;
  int natural_ = 0;
};

TileKindSwitcher::TileKindSwitcher(Look look, State state, QWidget* parent) : QWidget(parent), look_(look) {
  const Metrics metrics = metricsOf(look_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(metrics.inset, metrics.inset, metrics.inset, metrics.inset);
  row->setSpacing(0);
  for (const TileEditorKind& kind : TileEditorKinds::all()) {
    auto* entry = new TileTapBox;
    auto* label = new Label(kind.label);
    entry->setContent(label);
    entry->setSemanticLabel(kind.label);
    entry->setMinSize({44, 44});
    entries_.push_back(entry);
    labels_.push_back(label);
    row->addWidget(entry);
  }
  setFixedHeight(metrics.height);
  setState(std::move(state));
}

void TileKindSwitcher::setState(State state) {
  state_ = std::move(state);
  sync();
}

void TileKindSwitcher::sync() {
  const Metrics metrics = metricsOf(look_);
  const auto& kinds = TileEditorKinds::all();
  auto* row = static_cast<QHBoxLayout*>(layout());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    TileTapBox* entry = entries_[i];
    const bool current = kinds[i].screenId == state_.current;
    TileTapBox::Look face;
    face.radius = metrics.entryRadius;
    if (current) {
      face.fill = QColor::fromRgba(QvColors::border);
    } else {
      face.hoverFill = QColor::fromRgba(QvColors::raised);
    }
    entry->setLook(face);
    entry->setSelected(current);
    entry->setObjectName(current ? QString() : ScreenIds::navKey(kinds[i].screenId));
    // A null handler also clears the one an earlier state may have left on this entry.
    if (current || !state_.onGo) {
      entry->setOnTap(nullptr);
    } else {
      entry->setOnTap([onGo = state_.onGo, id = kinds[i].screenId] { onGo(id); });
    }
    labels_[i]->show(metrics.fontSize(state_.expand), current ? QvColors::textStrong : QvColors::textMuted,
                     metrics.sideMargin(state_.expand), kinds[i].label);
    // Expanded, the entries share the width equally whatever their labels ask for.
    entry->setSizePolicy(state_.expand ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Fixed);
    // An expanded row 502 wide has 500 left inside its insets of 1, so five entries get 100 each.
    row->setStretch(static_cast<int>(i), state_.expand ? 1 : 0);
    entry->updateGeometry();
  }
  setSizePolicy(state_.expand ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
  updateGeometry();
}

void TileKindSwitcher::paintEvent(QPaintEvent*) {
  const Metrics metrics = metricsOf(look_);
  QPainter painter(this);
  paintTileBox(painter, rect(), metrics.radius, QColor::fromRgba(QvColors::inset), QColor::fromRgba(QvColors::border));
}

}  // namespace quorvel
