/*
 * Builds two sets of controls for part animation and keeps them in step with the controller. Taps
 * go one way, through scopeAction to the controller of the surrounding scope. State comes back the
 * other way through sync, which sets the grab button, the tool chips, the arrows' spoken labels
 * and the note. The constructors read nothing from the controller, so sync has to run before the
 * widgets show its state, and again after each change.
 */
#include "app/src/editor/panels/layers/part_actions.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/layers/layer_prompts.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

// The word serves twice: as the end of the arrow's object name and as the direction in its spoken
// label. Offsets are in pixels with y growing downwards, so up is -1.
struct Nudge {
  const char* glyph;
  const char* word;
  int dx;
  int dy;
};

// The order sets both the arrows on screen and the indices of nudges_, which sync uses to look up
// the word here.
constexpr Nudge kNudges[] = {{"←", "trái", -1, 0}, {"↑", "lên", 0, -1}, {"↓", "xuống", 0, 1}, {"→", "phải", 1, 0}};

QColor accentFill() { return QvColors::withAlpha(QvColors::accent, 36); }
QColor accentBorder() { return QvColors::withAlpha(QvColors::accent, 115); }

// The 34 × 34 box of a nudge arrow.
class ArrowFace final : public QWidget {
 public:
  // Reads the hover state from the area at paint time, so whoever builds the pair must connect
  // interactionChanged to an update.
  ArrowFace(QvTapArea* area, QString glyph) : area_(area), glyph_(std::move(glyph)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(34, 34);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill(area_->interaction().hovered ? QvColors::border : QvColors::raised);
    QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, fill, QColor(QvColors::border));
    QvText::draw(painter, rect(), glyph_, QvType::bodySmall().withSize(14), QColor(QvColors::textStrong),
                 QvTextOptions::oneLine(Qt::AlignHCenter).uncut());
  }

 private:
  QvTapArea* area_;
  QString glyph_;
};

}  // namespace

// A 36-pixel text button, tinted in the accent colour while active.
class PartActions::TextButton final : public QvTapArea {
 public:
  // act receives the controller found at the tap, so the button holds no controller pointer that
  // could go stale.
  TextButton(const QString& label, const QString& key, std::function<void(EditorController&)> act) : label_(label) {
    setObjectName(key);
    setSemanticLabel(label);
    setBorderRadius(8);
    // The tap area is 44 high around a 36-pixel face.
    setMinSize({44, 44});
    auto* face = new Face(this);
    setContent(face);
    connect(this, &QvTapArea::interactionChanged, face, [face] { face->update(); });
    setOnTap(scopeAction(this, [act = std::move(act)](EditorScope& scope) { act(scope.controller()); }));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

  // Called on each sync, so an unchanged state returns early without a repaint. A button that is
  // never set active, such as the one that adds part layers, does not reach setToggled from here.
  void setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    setToggled(active);
    // The face paints from active_, which it cannot see change.
    content()->update();
  }
  bool active() const { return active_; }

 private:
  class Face final : public QWidget {
   public:
    explicit Face(TextButton* button) : button_(button) {
      setAttribute(Qt::WA_TranslucentBackground);
      setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      setFixedHeight(36);
    }
    QSize sizeHint() const override { return {60, 36}; }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      painter.setRenderHint(QPainter::Antialiasing);
      const bool on = button_->active_;
      // The active tint wins over hover, so an active button looks the same under the pointer.
      const QColor fill = on ? accentFill() : QColor(button_->interaction().hovered ? QvColors::border : QvColors::raised);
      const QColor border = on ? accentBorder() : QColor(QvColors::border);
      QvPainting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, fill, border);
      // Keeps the label six pixels clear of each side of the box.
      QvText::draw(painter, QRectF(rect()).adjusted(6, 0, -6, 0), button_->label_, QvType::caption().withSize(12),
                   QColor(on ? QvColors::accent : QvColors::textStrong), QvTextOptions::oneLine(Qt::AlignHCenter));
    }

   private:
    TextButton* button_;
  };

  QString label_;
  bool active_ = false;
};

PartActions::PartActions(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("layer-part-actions"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(6);
  buttons->addWidget(new TextButton(QStringLiteral("Thêm lớp bộ phận"), QStringLiteral("layer-parts"),
                                    [](EditorController& c) { c.addPartLayers(); }), 1);
  // Kept in a member because sync has to show the grab mode on it; the button before it has no
  // state to show.
  grab_ = new TextButton(QStringLiteral("Gắp vùng vào lớp"), QStringLiteral("layer-grab"),
                         [](EditorController& c) { c.toggleGrab(); });
  buttons->addWidget(grab_, 1);
  column->addLayout(buttons);
  column->addSpacing(8);

  auto* nudgeRow = new QHBoxLayout;
  nudgeRow->setContentsMargins(0, 0, 0, 0);
  nudgeRow->setSpacing(4);
  auto* caption = new QvStyledText(QStringLiteral("Dịch lớp ở khung này"),
                                   QvType::caption().withSize(12).withColor(QColor(QvColors::textMuted)));
  // Takes the stretch, so spare width goes to the caption and the arrows stay together at the
  // right.
  nudgeRow->addWidget(caption, 1, Qt::AlignVCenter);
  for (const Nudge& nudge : kNudges) {
    auto* area = new QvTapArea;
    area->setObjectName(QStringLiteral("layer-nudge-") + QString::fromUtf8(nudge.word));
    area->setBorderRadius(8);
    auto* face = new ArrowFace(area, QString::fromUtf8(nudge.glyph));
    area->setContent(face);
    area->setFixedSize(44, 44);  // the caption gives way, never the arrows
    connect(area, &QvTapArea::interactionChanged, face, [face] { face->update(); });
    // Copied out so that the handler holds the two numbers and no reference to the loop variable.
    const int dx = nudge.dx;
    const int dy = nudge.dy;
    area->setOnTap(scopeAction(area, [dx, dy](EditorScope& scope) { scope.controller().nudgeLayer(dx, dy); }));
    // The vector does not own the areas; it is filled in table order for sync.
    nudges_.push_back(area);
    nudgeRow->addWidget(area);
  }
  // The arrows and caption were made without a parent; adding their row to this widget's layout
  // makes them its children, which then ties their lifetime to it.
  column->addLayout(nudgeRow);
  column->addSpacing(8);
  // Empty until the first sync supplies text and colour.
  note_ = new QvStyledText(QString(), QvType::caption().withSize(12).withHeight(1.33));
  note_->setObjectName(QStringLiteral("layer-note"));
  column->addWidget(note_);
}

// A note from the controller comes first, with its own warning flag. A locked active layer thus
// shows the lock text just when no note is set, and the idle hint is the last resort.
std::pair<QString, bool> PartActions::noteOf(EditorController& controller) {
  if (controller.layerNote()) return {*controller.layerNote(), controller.layerWarn()};
  if (controller.document().isLayerLocked(controller.layer())) return {kLockedNote, true};
  return {kIdleNote, false};
}

void PartActions::sync(EditorController& controller) {
  grab_->setActive(controller.grabMode());
  // Needs an active layer, as the pointer is used without a test.
  const QString name = QString::fromStdString(controller.activeLayer()->name);
  for (std::size_t i = 0; i < nudges_.size(); ++i) {
    // Rebuilt on each sync because it names the active layer: for a layer called "Tay" the first
    // arrow reads "Dịch lớp Tay sang trái 1 px ở khung này".
    nudges_[i]->setSemanticLabel(QStringLiteral("Dịch lớp ") + name + QStringLiteral(" sang ") +
                                 QString::fromUtf8(kNudges[i].word) + QStringLiteral(" 1 px ở khung này"));
  }
  const auto [text, warn] = noteOf(controller);
  note_->setText(text);
  // Sets a whole style, so size and line height must repeat the constructor's values or the note
  // would change shape on the first sync.
  note_->setStyle(QvType::caption().withSize(12).withHeight(1.33).withColor(QColor(warn ? QvColors::warning : QvColors::textMuted)));
}

PartTools::PartTools(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("layer-part-tools"));
  // A wrapping row: the mini layout's popover is narrower than the three chips side by side.
  auto* row = new QvWrapLayout(6, 6, this);
  row->setContentsMargins(0, 0, 0, 6);
  // Makes a chip that switches between its tool and the pencil. It starts off and without a
  // handler, which is attached once the chip exists, because the handler is tied to it.
  auto toolChip = [this](const QString& label, const QString& key, const QvIconDataPtr& icon, EditorTool tool) {
    auto* chip = new ToggleChip(label, false, nullptr, icon, 36, true, this);
    chip->setObjectName(key);
    chip->setOnTap(scopeAction(chip, [tool](EditorScope& scope) {
      EditorController& c = scope.controller();
      // With the pivot tool in use, tapping its chip goes back to the pencil, while tapping the
      // other chip goes straight to partMove.
      c.setTool(c.tool() == tool ? EditorTool::pencil : tool);
    }));
    return chip;
  };
  pivot_ = toolChip(QStringLiteral("Điểm khớp"), QStringLiteral("part-tool-pivot"), QvIcons::target(), EditorTool::pivot);
  partMove_ = toolChip(QStringLiteral("Dịch bộ phận"), QStringLiteral("part-tool-partMove"), QvIcons::move(),
                       EditorTool::partMove);
  // Gets no handler here; sync attaches one when there is something to cut.
  extract_ = new ToggleChip(QStringLiteral("Cắt ra lớp"), false, nullptr, QvIcons::scissors(), 36, true, this);
  extract_->setObjectName(QStringLiteral("part-extract"));
  row->addWidget(pivot_);
  row->addWidget(partMove_);
  row->addWidget(extract_);
}

void PartTools::sync(EditorController& controller) {
  // Both chips are set from the same tool value, so at most one is on, and both go off when
  // another tool is chosen elsewhere.
  pivot_->setOn(controller.tool() == EditorTool::pivot);
  partMove_->setOn(controller.tool() == EditorTool::partMove);
  // Enabled only with a selection that holds a pixel: without one there is nothing to cut.
  if (hasSelectedPixels(controller)) {
    // Skips chips that already have a handler, so repeated syncs do not replace it.
    if (!extract_->isTapEnabled()) {
      extract_->setOnTap(scopeAction(extract_, [this](EditorScope& scope) { askExtractPart(extract_, scope.controller()); }));
    }
  } else {
    // Without a handler the chip does not respond to taps, and the test above sees it as disabled
    // on the next sync.
    extract_->setOnTap(nullptr);
  }
}

}  // namespace quorvel
