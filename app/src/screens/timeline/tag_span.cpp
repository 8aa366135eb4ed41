/*
 * Shows one tag run as a tappable chip. setRun stores the run and its selection, then asks the
 * inner Face for a repaint; Face keeps no copy and reads both from its TagSpan whenever it paints.
 * Presses are handled by the base class.
 */
#include "app/src/screens/timeline/tag_span.h"

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"

namespace quorvel {

namespace {
constexpr double kRadius = 8;
constexpr int kInset = 10;

// Both ends are inclusive, so a run 3–6 counts 4 frames. The painted face and the spoken label
// share this text.
QString countText(const TagRange& run) { return QString::number(run.end - run.start + 1) + QStringLiteral(" khung"); }
}  // namespace

// Being nested, Face may read the private run_ and selected_ of its TagSpan.
class TagSpan::Face final : public QWidget {
 public:
  explicit Face(TagSpan* span) : span_(span) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const bool selected = span_->selected_;
    const QColor fill = QvColors::withAlpha(QvColors::secondary, selected ? QvColors::badgeLineAlpha : QvColors::badgeFillAlpha);
    const QColor line = selected ? QColor(QvColors::secondary) : QvColors::withAlpha(QvColors::secondary, QvColors::badgeLineAlpha);
    QvPainting::roundedBox(painter, QRectF(rect()), kRadius, fill, line);
    if (selected) {
      // The stronger border of the selected run: a second line inside the first.
      QvPainting::roundedBox(painter, QRectF(rect()).adjusted(1, 1, -1, -1), kRadius - 1, Qt::transparent, line);
    }
    const QString name = QString::fromStdString(span_->run_.tag);
    const QvTextStyle nameStyle = QvType::mono12().withWeight(700);
    // Measured in the style the name is drawn with, since this width is where the count begins;
    // the two leading spaces make the gap.
    const double nameWidth = QvText::measure(name, nameStyle).width();
    const QRectF text = QRectF(rect()).adjusted(kInset, 0, -kInset, 0);
    QvText::draw(painter, text, name, nameStyle, QColor(QvColors::secondary), QvTextOptions::oneLine());
    QvText::draw(painter, text.adjusted(nameWidth, 0, 0, 0), QStringLiteral("  ") + countText(span_->run_),
                 QvType::mono12(), QColor(QvColors::textMuted), QvTextOptions::oneLine());
  }

 private:
  // Not owned: the span is the face's parent and outlives its painting.
  TagSpan* span_;
};

TagSpan::TagSpan(QWidget* parent) : PressTile(parent) {
  setMinSize({0, 0});
  face_ = new Face(this);
  setContent(face_);
  setSelected(false);
}

QString TagSpan::semantics(const TagRange& run) {
  return QStringLiteral("Tag ") + QString::fromStdString(run.tag) + QStringLiteral(", ") + countText(run);
}

void TagSpan::setRun(const TagRange& run, bool selected) {
  // The label is empty until the first call, so a first run equal to the default TagRange still
  // gets its name and label.
  if (run == run_ && selected == selected_ && !semanticLabel().isEmpty()) return;
  run_ = run;
  selected_ = selected;
  setObjectName(QStringLiteral("tag-") + QString::number(run.start));
  setSemanticLabel(semantics(run));
  setSelected(selected);
  face_->update();
}

}  // namespace quorvel
