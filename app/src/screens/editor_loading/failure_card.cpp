/*
 * Lays out the card for a failed open once, in the constructor, and leaves its texts empty until
 * setState fills them. setState can be called again for another failure, since it replaces the
 * texts, both button callbacks and the accessible name together. The two small helper widgets
 * paint only their own background boxes; Qt paints children after their parent, so icon and text
 * appear on top. The card's own surface comes from the function it shares with the loading card.
 */
#include "app/src/screens/editor_loading/failure_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/src/screens/editor_loading/loading_card.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_icons.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_icon.h"
#include "design/src/widgets/qv_painting.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {

constexpr int kPadding = 28;
constexpr int kGap = 12;
constexpr int kTile = 48;
constexpr int kButtonGap = 10;

// The 48 × 48 tile in a faint danger tint with the file-error icon.
class ErrorTile : public QWidget {
 public:
  // The fixed size keeps the tile square whatever width the column has, and the layout without
  // margins centres the 24 px icon in it.
  explicit ErrorTile(QWidget* parent) : QWidget(parent) {
    setFixedSize(kTile, kTile);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QvIcon(QvIcons::fileError(), 24, this);
    icon->setColor(QColor::fromRgba(QvColors::error));
    layout->addWidget(icon, 0, Qt::AlignCenter);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QvPainting::roundedBox(painter, rect(), 12, QvColors::withAlpha(QvColors::error, QvColors::badgeFillAlpha),
                           QvColors::withAlpha(QvColors::error, QvColors::badgeLineAlpha));
  }
};

// The detail: selectable plain text in a bordered box.
class DetailBox : public QWidget {
 public:
  // Adding the label to this layout makes the box its parent, so a label created without a parent
  // is owned from here on.
  explicit DetailBox(QLabel* label, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(label);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QvPainting::roundedBox(painter, rect(), 8, QColor::fromRgba(QvColors::inset), QColor::fromRgba(QvColors::border));
  }
};

}  // namespace

FailureCard::FailureCard(QWidget* parent) : QWidget(parent) {
  setMaximumWidth(kMaxWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  column->setSpacing(kGap);
  column->addWidget(new ErrorTile(this), 0, Qt::AlignLeft);
  title_ = new QvStyledText(QString(), QvType::titleSmall(), this);
  title_->setHeading(true);
  column->addWidget(title_);
  message_ = new QvStyledText(QString(), QvType::body(), this);
  column->addWidget(message_);

  // Created without a parent because DetailBox adopts it below; the card keeps the pointer only to
  // change the text.
  detail_ = new QLabel;
  // Without this QLabel would guess the format, and a detail that looks like markup would be
  // rendered instead of shown literally.
  detail_->setTextFormat(Qt::PlainText);
  detail_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  detail_->setWordWrap(true);
  detail_->setFont(QvType::mono12().font());
  // palette() gives a read-only reference, so a copy is changed and set back; only the text colour
  // differs.
  QPalette palette = detail_->palette();
  palette.setColor(QPalette::WindowText, QvType::mono12().color());
  detail_->setPalette(palette);
  column->addWidget(new DetailBox(detail_, this));

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(kButtonGap);
  // The leading stretch pushes both buttons to the right edge.
  buttons->addStretch(1);
  retry_ = new QvButton(u"Thử lại"_s, QvButtonVariant::secondary, QvButtonSize::regular, this);
  retry_->setObjectName(u"retry"_s);
  back_ = new QvButton(u"Về thư viện"_s, QvButtonVariant::primary, QvButtonSize::regular, this);
  buttons->addWidget(retry_);
  buttons->addWidget(back_);
  column->addLayout(buttons);
}

// The callbacks are taken by value and moved on to the buttons, which replaces those of an earlier
// failure. Whatever they capture has to stay valid for as long as the buttons may call them.
void FailureCard::setState(const OpenFailed& failure, std::function<void()> onRetry, std::function<void()> onBack) {
  title_->setText(failure.title);
  message_->setText(failure.message);
  detail_->setText(failure.detail);
  retry_->setOnPressed(std::move(onRetry));
  back_->setOnPressed(std::move(onBack));
  // The card itself is announced by its title alone; the message and the detail stay in their own
  // widgets.
  setAccessibleName(failure.title);
}

QString FailureCard::titleText() const { return title_->text(); }
QString FailureCard::messageText() const { return message_->text(); }
QString FailureCard::detailText() const { return detail_->text(); }

void FailureCard::paintEvent(QPaintEvent*) { paintLoadingCardSurface(*this); }

}  // namespace quorvel
