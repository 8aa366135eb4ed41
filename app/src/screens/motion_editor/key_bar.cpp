/*
 * Shows the active layer's offset at the current frame and the controls that edit it: four nudge
 * buttons, a key toggle and a link toggle. The constructor lays these out in two wrapping groups
 * and wires them to the stored actions; setState replaces the actions and refreshes texts, labels
 * and toggles. The bar never changes the offset or the key itself, so a tap becomes visible only
 * through the next setState. The key button is the one control whose painter reads a member,
 * isKey_, which setState keeps current.
 */
#include <cmath>
#include <limits>

#include <QHBoxLayout>
#include <QPainter>

#include "app/src/screens/motion_editor/motion_tabs.h"
#include "app/src/screens/motion_editor/motion_tap.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_wrap_layout.h"

namespace quorvel {

namespace {

struct Nudge {
  const char* arrow;
  int dx;
  int dy;
  const char* word;
};
// The button order on screen, and also the index order of nudges_, which setState uses to find
// each button's word. y grows downward, so up is dy = -1.
constexpr Nudge kNudges[] = {{"←", -1, 0, "trái"}, {"↑", 0, -1, "lên"}, {"↓", 0, 1, "xuống"}, {"→", 1, 0, "phải"}};

}  // namespace

QString KeyBar::offsetText(MotionOffset offset, bool isKey, bool linked) {
  // A key wins over a link: a frame that is a key reads "khoá" whatever linked says. Without a
  // key, linked frames hold their offset and the others are interpolated. Offset 2, -1 with
  // neither flag gives "dịch 2, -1 · nội suy".
  const QString kind = isKey ? QStringLiteral("khoá") : !linked ? QStringLiteral("nội suy") : QStringLiteral("giữ nguyên");
  return QStringLiteral("dịch %1, %2 · ").arg(offset.dx).arg(offset.dy) + kind;
}

KeyBar::KeyBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("animate-key-bar"));
  auto* outer = new QvWrapLayout(8, 8, this);
  // The top margin separates the controls from the line that paintEvent draws along the upper
  // edge.
  outer->setContentsMargins(0, 10, 0, 0);

  auto* left = new QWidget;
  auto* leftWrap = new QvWrapLayout(8, 8, left);
  leftWrap->setContentsMargins(0, 0, 0, 0);
  title_ = MotionText::body(QString());
  title_->setObjectName(QStringLiteral("animate-key-title"));
  leftWrap->addWidget(title_);
  offset_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor(QvColors::textMuted)));
  offset_->setObjectName(QStringLiteral("animate-offset"));
  leftWrap->addWidget(offset_);
  outer->addWidget(left);

  auto* right = new QWidget;
  auto* rightWrap = new QvWrapLayout(6, 6, right);
  rightWrap->setContentsMargins(0, 0, 0, 0);
  for (const Nudge& nudge : kNudges) {
    // Converted once per button and captured by value, so painting does not decode the UTF-8 arrow
    // each time.
    const QString arrow = QString::fromUtf8(nudge.arrow);
    auto* button = new MotionTap(QSize(44, 44), [arrow](QPainter& painter, const QRectF& face, const QvInteraction& state) {
      painter.setBrush(QColor::fromRgba(state.hovered ? QvColors::raised : QvColors::popup));
      painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
      painter.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
      QvText::draw(painter, face, arrow, QvType::body().withSize(15), QColor(QvColors::textStrong), QvTextOptions::oneLine(Qt::AlignCenter));
    });
    button->setObjectName(QStringLiteral("nudge-") + QString::fromUtf8(nudge.word));
    // The step is copied out of the table entry, while the action is read from actions_ at tap
    // time and so is always the latest one set.
    button->setOnTap([this, dx = nudge.dx, dy = nudge.dy] { runMotionAction(actions_.nudge, dx, dy); });
    rightWrap->addWidget(button);
    nudges_.push_back(button);
  }
  key_ = new MotionTap(QSize(96, 44), {});
  key_->setObjectName(QStringLiteral("animate-key"));
  key_->setOnTap([this] { runMotionAction(actions_.toggleKey); });
  // The painter chooses the word from isKey_ at paint time, so switching between setting and
  // removing a key needs a repaint but no new painter.
  key_->setPaint([this](QPainter& painter, const QRectF& face, const QvInteraction&) {
    painter.setBrush(QvColors::withAlpha(QvColors::warning, 0x1F));
    painter.setPen(QPen(QvColors::withAlpha(QvColors::warning, 0x80), 1));
    painter.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    QvText::draw(painter, face, isKey_ ? QStringLiteral("Bỏ khoá") : QStringLiteral("Đặt khoá"), QvType::bodySmall(),
                 QColor(QvColors::warning), QvTextOptions::oneLine(Qt::AlignCenter));
  });
  rightWrap->addWidget(key_);
  link_ = new PillToggle(QStringLiteral("Giữ nguyên (liên kết cel)"));
  link_->setObjectName(QStringLiteral("animate-link"));
  link_->setOnTap([this] { runMotionAction(actions_.toggleLink); });
  rightWrap->addWidget(link_);
  outer->addWidget(right);
}

QString KeyBar::shownOffset() const { return offset_->text(); }

void KeyBar::setState(const AnimateViewState& state) {
  actions_ = state.actions;
  title_->setText(QStringLiteral("Khoá %1 · khung %2").arg(state.layerName).arg(state.frame + 1));
  offset_->setText(offsetText(state.offset, state.isKey, state.linked));
  for (std::size_t i = 0; i < nudges_.size(); ++i) {
    // The button face shows only an arrow, so the semantic label spells out layer, direction and
    // frame. It names the current layer and frame and must be renewed with every state.
    nudges_[i]->setSemanticLabel(QStringLiteral("Dịch %1 sang %2 ở khung %3")
                                     .arg(state.layerName, QString::fromUtf8(kNudges[i].word))
                                     .arg(state.frame + 1));
  }
  // Stored before the update below, because the painter reads it to pick the word.
  isKey_ = state.isKey;
  const QString keyLabel = state.isKey ? QStringLiteral("Bỏ khoá") : QStringLiteral("Đặt khoá");
  key_->setSemanticLabel(keyLabel);
  // Measured in the style the painter uses and without a width limit, giving the natural width of
  // one line.
  const double width = QvText::measure(keyLabel, QvType::bodySmall(), std::numeric_limits<double>::infinity(),
                                       QvTextOptions::oneLine()).width();
  // The button fits its word with 24 px to spare, 12 on either side of the centred text: a
  // measured 57.3 rounds up to 58 and gives a face of 82. Rounding down could leave the word short
  // of room.
  key_->setFaceSize(QSize(static_cast<int>(std::ceil(width)) + 24, 44));
  // Asked for explicitly, since the word has to be redrawn even when the new face size equals the
  // old one.
  key_->content()->update();
  link_->setChosen(state.linked);
}

void KeyBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColor::fromRgba(QvColors::border), 1));
  // At y = 0.5 a 1 px pen covers exactly the first pixel row.
  painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}

}  // namespace quorvel
