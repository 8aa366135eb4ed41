/*
 * Shows either the levels of the primary colour's ramp or a button that makes one, and below them
 * an optional note. The constructor builds all the widgets once; sync then only changes texts,
 * colours and visibility from the controller's state. Taps go the other way: they reach the
 * controller through scopeAction and do not touch the widgets here, so the row changes when sync
 * runs again.
 */
#include "app/src/editor/panels/colors/level_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/colors/color_texts.h"
#include "app/src/editor/panels/colors/ramp_strip.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

// Shared by the painted face and the tap area's semantic label, so that the two agree.
const QString kMakeRampText = QStringLiteral("Tạo dải sáng – tối cho màu này");
constexpr int kButtonHeight = 36;

// The face of the make-ramp button: a bordered box, lightly filled while hovered, with its text centred.
class MakeRampFace final : public QWidget {
 public:
  // The area is kept as a plain pointer and not owned; paintEvent reads it, so it must live as
  // long as the face can be painted.
  explicit MakeRampFace(QvTapArea* area) : area_(area) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kButtonHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Hover is read at paint time and not stored, which is why the constructor connects
    // interactionChanged to a repaint of the face.
    const QColor fill = area_->interaction().hovered ? QColor(QvColors::raised) : QColor(Qt::transparent);
    QvPainting::roundedBox(painter, QRectF(rect()), 8, fill, QColor(QvColors::border));
    QvText::draw(painter, rect(), kMakeRampText, QvType::caption().withSize(12), QColor(QvColors::text),
                 QvTextOptions::oneLine(Qt::AlignCenter));
  }

 private:
  QvTapArea* area_;
};

QvStyledText* levelCaption(const QString& text, Qt::Alignment alignment) {
  auto* caption = new QvStyledText(text, QvType::caption().withSize(11).withColor(QColor(QvColors::textMuted)));
  caption->setAlignment(alignment);
  return caption;
}

}  // namespace

LevelRow::LevelRow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("level-row"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* header = new QHBoxLayout;
  header->setContentsMargins(0, 0, 0, 0);
  header->addWidget(new QvStyledText(QStringLiteral("Bậc sáng của màu đang chọn"), ColorTexts::caption()), 1,
                    Qt::AlignVCenter);
  info_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  info_->setObjectName(QStringLiteral("level-info"));
  header->addWidget(info_, 0, Qt::AlignVCenter);
  column->addLayout(header);
  column->addSpacing(6);

  // The strip and its captions share one parent so that sync can hide both with a single call.
  levelBlock_ = new QWidget;
  auto* block = new QVBoxLayout(levelBlock_);
  block->setContentsMargins(0, 0, 0, 0);
  block->setSpacing(3);
  // The cells are 32 high in a framed strip, and the primary's cell gets an outline instead of a
  // dot.
  levels_ = new RampStrip({32, RampStrip::Mark::outline, true, QStringLiteral("level-")});
  levels_->setObjectName(QStringLiteral("level-strip"));
  levels_->setOnTap([this](Color color) {
    // scopeAction returns a callable. It is called on the spot here because the colour is known
    // only once the tap arrives; the make-ramp button needs no argument and hands its callable
    // over as it is.
    scopeAction(this, [color](EditorScope& scope) { scope.controller().setPrimary(color); })();
  });
  block->addWidget(levels_);
  auto* captions = new QHBoxLayout;
  captions->setContentsMargins(0, 0, 0, 0);
  // Equal stretch gives each caption a third of the width, and the three alignments put them under
  // the strip's left end, middle and right end.
  captions->addWidget(levelCaption(QStringLiteral("bóng sâu"), Qt::AlignLeft), 1);
  captions->addWidget(levelCaption(QStringLiteral("màu gốc"), Qt::AlignHCenter), 1);
  captions->addWidget(levelCaption(QStringLiteral("điểm sáng"), Qt::AlignRight), 1);
  block->addLayout(captions);
  column->addWidget(levelBlock_);

  makeRamp_ = new QvTapArea;
  makeRamp_->setObjectName(QStringLiteral("make-ramp"));
  makeRamp_->setSemanticLabel(kMakeRampText);
  // The tap area asks for at least 44 by 44, while the face it holds is fixed at 36 high.
  makeRamp_->setMinSize({44, 44});
  makeRamp_->setBorderRadius(8);
  auto* face = new MakeRampFace(makeRamp_);
  makeRamp_->setContent(face);
  connect(makeRamp_, &QvTapArea::interactionChanged, face, [face] { face->update(); });
  makeRamp_->setOnTap(scopeAction(makeRamp_, [](EditorScope& scope) { scope.controller().makeRampForPrimary(); }));
  column->addWidget(makeRamp_);

  // The 6 pixel top margin belongs to this block, so hiding the block removes the gap along with
  // the text.
  noteBlock_ = new QWidget;
  auto* noteColumn = new QVBoxLayout(noteBlock_);
  noteColumn->setContentsMargins(0, 6, 0, 0);
  note_ = new QvStyledText(QString(), ColorTexts::caption().withHeight(1.33));
  note_->setObjectName(QStringLiteral("color-note"));
  noteColumn->addWidget(note_);
  column->addWidget(noteBlock_);
  // Following comes last because sync uses the widgets created above without checking them for
  // null.
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

// There are three cases. With a ramp, the levels show and the button is hidden; without one, the
// button shows; without one and with the outline colour as primary, both are hidden.
void LevelRow::sync(EditorController& controller) {
  // Read once: the ramp is worked out from the palette and the swatches.
  const std::optional<std::vector<Color>> ramp = controller.levelRamp();
  const Color primary = controller.primary();
  // The outline question is asked only when there is no ramp, so a primary that has a ramp is not
  // treated as the outline here.
  const bool outline = !ramp && controller.primaryIsOutline();
  info_->setText(ColorTexts::levelInfo(ramp, primary, outline));
  levelBlock_->setVisible(ramp.has_value());
  // Without a ramp the hidden strip keeps its former colours; they are replaced before it shows
  // again with a new ramp.
  if (ramp) {
    std::vector<QString> labels;
    // One label per level, in the ramp's order, because RampStrip matches labels to colours by
    // index.
    for (std::size_t i = 0; i < ramp->size(); ++i) {
      labels.push_back(ColorTexts::levelLabel(static_cast<int>(i), controller.colorName((*ramp)[i])));
    }
    levels_->setColors(*ramp, primary, std::move(labels));
  }
  makeRamp_->setVisible(!ramp && !outline);
  const std::optional<QString>& note = controller.swatchNote();
  noteBlock_->setVisible(note.has_value());
  // The text is cleared when there is no note, so no old note stays behind in the hidden block.
  note_->setText(note.value_or(QString()));
}

}  // namespace quorvel
