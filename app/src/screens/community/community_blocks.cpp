/*
 * Supplies the small parts from which the community pages are built. The panel and the banner
 * paint their own background and leave their content to child widgets in a layout; the two
 * factories return configured widgets for the caller to place. pageShape works on data alone,
 * levelling the fields that may change without a new arrangement.
 */
#include "app/src/screens/community/community_blocks.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/screens/community/community_look.h"
#include "app/src/screens/kit_frame/clear_column.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

RoundedPanel::RoundedPanel(QColor fill, QColor border, double radius, int inset, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(border), radius_(radius) {
  // Constructing the layout with this installs it on the panel, so widgets added through column()
  // become the panel's children.
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(inset, inset, inset, inset);
  column_->setSpacing(0);
}

void RoundedPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  std::optional<QColor> border;
  // An alpha of 0 stands for no border: the optional stays empty and roundedBox gets no border
  // colour.
  if (border_.alpha() > 0) border = border_;
  QvPainting::roundedBox(painter, QRectF(rect()), radius_, fill_, border);
}

NoticeBanner::NoticeBanner(const QString& key, QWidget* parent) : QWidget(parent) {
  setObjectName(key);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 10, 20, 10);
  text_ = new QvStyledText(QString(), QvType::bodySmall().withColor(CommunityTones::text()));
  layout->addWidget(text_);
  setAccessibleName(QString());
}

void NoticeBanner::setText(const QString& text) {
  text_->setText(text);
  setAccessibleName(text);
}

QString NoticeBanner::text() const { return text_->text(); }

void NoticeBanner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), CommunityTones::at(CommunityTones::kAccent, CommunityTones::kTintAlpha));
  // Painted after the tint, so the line lies on top of it; at a height of 40 it covers the row y =
  // 39.
  painter.fillRect(QRect(0, height() - 1, width(), 1), CommunityTones::border());
}

QScrollArea* scrollingColumn(QWidget* content) { return clearScroll(content); }

QvButton* keyedButton(const QString& label, QvButtonVariant variant, QvButtonSize size, const QString& key,
                      std::function<void()> onPressed, bool expand) {
  auto* button = new QvButton(label, variant, size);
  button->setObjectName(key);
  button->setExpand(expand);
  button->setOnPressed(std::move(onPressed));
  return button;
}

std::optional<CommunityProject> pageShape(const std::optional<CommunityProject>& project) {
  if (!project) return std::nullopt;
  CommunityProject shape = project->copyWith(false, false);
  // Likes are levelled along with the two flags, so a project going from 12 to 13 likes keeps its
  // shape.
  shape.likes = 0;
  return shape;
}

}  // namespace quorvel
