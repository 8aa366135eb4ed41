/*
 * Builds the title, filter chip and search field of the phone pages as thin wrappers over the
 * design widgets. The chip keeps its selected state in the tap area it derives from, and its
 * painter reads that state on each paint, so selecting needs only a state change and a repaint.
 * The search field passes text changes straight to the callback it was given.
 */
#include "app/src/screens/phone/phone_controls.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/src/screens/community/community_look.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_search_field.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

namespace {
constexpr int kChipHeight = 36;
constexpr int kChipPadding = 14;

QvTextStyle chipStyle() { return QvType::bodySmall().withSize(13); }
}  // namespace

PhoneTitle::PhoneTitle(const QString& text, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QvStyledText(text, QvType::title().withSize(24).withWeight(700).withHeight(1.25).withColor(CommunityTones::text())));
}

PhoneChip::PhoneChip(const QString& label, bool selected, std::function<void()> onTap, QWidget* parent) : QvTapArea(parent) {
  setSemanticLabel(label);
  setSelected(selected);
  // The tap area is at least 44 by 44, larger than the 36 px pill drawn in it.
  setMinSize({44, 44});
  setBorderRadius(kChipHeight / 2.0);
  // Fixed once from the label, with the text width rounded up: 50.2 becomes 51, so the face is 28
  // + 51 = 79 wide.
  const int width = 2 * kChipPadding + static_cast<int>(std::ceil(QvText::measure(label, chipStyle()).width()));
  new QvTapFace(this, width, kChipHeight, [this, label](QPainter& painter, const QRectF& box, const QvInteraction&) {
    const QRectF pill = box.adjusted(0.5, 0.5, -0.5, -0.5);
    // Needs this->, as the plain name would mean the constructor's parameter, which holds only the
    // initial state. An unset state counts as not selected.
    const bool chosen = this->selected().value_or(false);
    if (chosen) {
      QvPainting::roundedBox(painter, pill, 9999, CommunityTones::at(CommunityTones::kAccent), CommunityTones::at(CommunityTones::kAccent, CommunityTones::kAccentBorderAlpha));
    } else {
      QvPainting::roundedBox(painter, pill, 9999, Qt::transparent, CommunityTones::border());
    }
    QvText::draw(painter, box, label, chipStyle(), chosen ? CommunityTones::accent() : CommunityTones::soft(), QvTextOptions::oneLine(Qt::AlignHCenter));
  });
  setOnTap(std::move(onTap));
}

// The state is set before the repaint is requested, so the painter finds the new value.
void PhoneChip::choose(bool selected) {
  setSelected(selected);
  content()->update();
}

PhoneSearchField::PhoneSearchField(const QString& hint, std::function<void(const QString&)> onChanged, const QString& key,
                                   QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  field_ = new QvSearchField(hint, key);
  field_->editor()->setAccessibleName(QStringLiteral("Tìm dự án"));
  field_->setOnChanged(std::move(onChanged));
  layout->addWidget(field_);
}

}  // namespace quorvel
