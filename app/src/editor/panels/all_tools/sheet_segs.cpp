/*
 * Builds and paints a row of tappable segments, of which at most one is highlighted. The
 * constructor makes one Segment per option and gives it a tap handler that passes its index to
 * onChanged. A tap moves no highlight by itself: the owner receives the index and calls
 * setSelected, which switches the segments on or off. The row paints the frame, and each segment
 * paints its own fill and label on a child face above it.
 */
#include "app/src/editor/panels/all_tools/sheet_segs.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

namespace {

constexpr double kRadius = 8;

}  // namespace

class SheetSegs::Segment final : public QvTapArea {
 public:
  Segment(const Option& option, const Look& look, QWidget* parent) : QvTapArea(parent), option_(option) {
    style_ = (look.mono ? QvType::mono() : QvType::sans()).withSize(look.fontSize);
    face_ = new Face(this);
    // With a segment width both the face and the tap area are fixed; without one both expand
    // sideways, so that the row can share out its width.
    if (look.segmentWidth) {
      face_->setFixedSize(static_cast<int>(*look.segmentWidth), static_cast<int>(kHeight));
      setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
      face_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      face_->setFixedHeight(static_cast<int>(kHeight));
      setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    setContent(face_);
    setObjectName(look.keyPrefix + QStringLiteral("-") + option.name);
    setSemanticLabel(option.semantics.isEmpty() ? option.label : option.semantics);
    // The least width is 32, or the segment width if that is smaller: 28 gives 28, and 40 gives
    // 32.
    setMinSize({look.segmentWidth ? std::min(*look.segmentWidth, 32.0) : 32.0, 44});
    setBorderRadius(0);
    // Sets the toggled state to match on_ from the start; setOn(false) returns early on a new
    // segment and would not set it.
    setToggled(false);
    connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
  }

  void setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    setToggled(on);
    face_->update();
  }

 private:
  class Face final : public QWidget {
   public:
    explicit Face(Segment* segment) : segment_(segment) { setAttribute(Qt::WA_TranslucentBackground); }
    QSize sizeHint() const override {
      // 16 px more than the label, of which paintEvent takes 2 on each side: a label 30.6 wide
      // gives 30 + 16 = 46.
      const QSizeF text = QvText::measure(segment_->option_.label, segment_->style_);
      return {static_cast<int>(text.width()) + 16, static_cast<int>(kHeight)};
    }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      // Selection is tested before hover, so a selected segment keeps its fill under the pointer.
      if (segment_->on_) {
        painter.fillRect(rect(), QColor(QvColors::border));
      } else if (segment_->interaction().hovered) {
        painter.fillRect(rect(), QColor(QvColors::raised));
      }
      const QColor ink(segment_->on_ ? QvColors::textStrong : QvColors::textMuted);
      QvText::draw(painter, QRectF(rect()).adjusted(2, 0, -2, 0), segment_->option_.label, segment_->style_, ink,
                   QvTextOptions::oneLine(Qt::AlignHCenter));
    }

   private:
    Segment* segment_;
  };

  Option option_;
  QvTextStyle style_ = QvType::sans();
  Face* face_ = nullptr;
  bool on_ = false;
};

SheetSegs::SheetSegs(std::vector<Option> options, const Look& look, std::function<void(int index)> onChanged,
                     QWidget* parent)
    : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (std::size_t i = 0; i < options.size(); ++i) {
    auto* segment = new Segment(options[i], look, this);
    const int index = static_cast<int>(i);
    // onChanged is called without a test for an empty function, so it must hold a callable.
    segment->setOnTap([onChanged, index] { onChanged(index); });
    row->addWidget(segment, look.segmentWidth ? 0 : 1);
    segments_.push_back(segment);
  }
  setSizePolicy(look.segmentWidth ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SheetSegs::setSelected(std::optional<int> index) {
  selected_ = index;
  // Visits every segment, so the old one goes off as the new one goes on. With three segments, 1
  // lights the middle one; no index, or one such as 5, lights none, though selected() still
  // returns what was passed.
  for (std::size_t i = 0; i < segments_.size(); ++i) segments_[i]->setOn(index && *index == static_cast<int>(i));
}

void SheetSegs::paintEvent(QPaintEvent*) {
  // The frame under the segments; its corners clip the highlighted first and last cells.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath frame;
  // Half a pixel in, so that the 1 px line runs along pixel centres.
  frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
  painter.fillPath(frame, QColor(QvColors::inset));
  painter.setPen(QColor(QvColors::border));
  painter.drawPath(frame);
}

}  // namespace quorvel
