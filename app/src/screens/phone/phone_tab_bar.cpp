/*
 * Builds the whole bar in the constructor from the list of tabs; afterwards it just paints, as
 * nothing here changes a tab. Each tab is a tap area whose face draws a pill, a mark and the
 * label, and a missing screen id selects the highlighted look.
 */
#include "app/src/screens/phone/phone_tab_bar.h"

#include <QHBoxLayout>
#include <QPainter>

#include "app/src/routing/screen_ids.h"
#include "app/src/screens/community/community_look.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_tap_face.h"

namespace quorvel {

namespace {
constexpr QSizeF kPill(56, 30);
constexpr double kMark = 16;
constexpr int kLabelGap = 4;
constexpr int kTopPadding = 8;

QvTextStyle tabStyle() { return QvType::caption().withSize(12).withWeight(500); }
}  // namespace

PhoneTabBar::PhoneTabBar(std::vector<PhoneTab> tabs, std::function<void(const QString&)> onGo, double bottomInset,
                         QWidget* parent)
    : QWidget(parent) {
  // The inset is added to the height and to the bottom margin alike, so the tabs keep their place:
  // an inset of 34 makes the bar 118 high with the same 76 for the tabs.
  setFixedHeight(kHeight + static_cast<int>(bottomInset));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, kTopPadding, 0, static_cast<int>(bottomInset));
  row->setSpacing(0);
  const int faceHeight = static_cast<int>(kPill.height()) + kLabelGap + static_cast<int>(std::ceil(tabStyle().lineHeightPx()));
  // One stretch before the first tab and one after each give equal gaps: four 80 wide tabs in 400
  // leave 80, so five gaps of 16.
  row->addStretch(1);
  for (const PhoneTab& tab : tabs) {
    const bool current = !tab.screenId;
    auto* area = new QvTapArea;
    area->setSemanticLabel(tab.label);
    area->setSelected(current);
    area->setMinSize({44, 44});
    area->setBorderRadius(8);
    // Copies the flag and the label, because painting happens after the constructor's list is
    // gone.
    new QvTapFace(area, kTabWidth, faceHeight, [current, label = tab.label](QPainter& painter, const QRectF& box, const QvInteraction&) {
      const QColor ink = current ? CommunityTones::accent() : CommunityTones::muted();
      const QRectF pill(box.center().x() - kPill.width() / 2, box.top(), kPill.width(), kPill.height());
      if (current) QvPainting::roundedBox(painter, pill, 9999, CommunityTones::at(CommunityTones::kAccent, 46));
      // Inset by 1 on each side: the pen is 2 wide and centred on the outline, so the 14 wide
      // rectangle paints a mark of 16.
      const QRectF mark(pill.center().x() - kMark / 2 + 1, pill.center().y() - kMark / 2 + 1, kMark - 2, kMark - 2);
      painter.setPen(QPen(ink, 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(mark, 4, 4);
      const QRectF text(box.left(), pill.bottom() + kLabelGap, box.width(), box.bottom() - pill.bottom() - kLabelGap);
      QvText::draw(painter, text, label, tabStyle(), ink, QvTextOptions::oneLine(Qt::AlignHCenter));
    });
    if (tab.screenId) {
      area->setObjectName(ScreenIds::navKey(*tab.screenId));
      area->setOnTap([onGo, id = *tab.screenId] { onGo(id); });
    }
    areas_.push_back(area);
    row->addWidget(area, 0, Qt::AlignTop);
    row->addStretch(1);
  }
}

void PhoneTabBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), CommunityTones::bar());
  // Drawn after the background, which would otherwise cover this top line.
  painter.fillRect(QRect(0, 0, width(), 1), CommunityTones::border());
}

}  // namespace quorvel
