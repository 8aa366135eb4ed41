/*
 * Builds the error page once, with an empty error line and a retry button that does nothing yet;
 * setError then fills in both and may be called again while the page stays up.
 */
#include "app/src/screens/gallery/load_error_view.h"

#include <QVBoxLayout>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

using namespace Qt::StringLiterals;

namespace {
constexpr int kMaxWidth = 460;
constexpr int kGap = 12;
}  // namespace

LoadErrorView::LoadErrorView(QWidget* parent) : QWidget(parent) {
  auto* column = new QWidget(this);
  // The limit sits on an inner column, not on the view, so the view can fill the gallery while
  // long error text stays within 460 pixels.
  column->setMaximumWidth(kMaxWidth);
  auto* items = new QVBoxLayout(column);
  items->setContentsMargins(0, 0, 0, 0);
  items->setSpacing(kGap);
  auto* title = new QvStyledText(u"Không đọc được thư viện dự án"_s, QvType::titleSmall(), column);
  title->setAlignment(Qt::AlignHCenter);
  title->setHeading(true);
  items->addWidget(title);
  error_ = new QvStyledText(QString(), QvType::mono12().withColor(QColor::fromRgba(QvColors::errorText)), column);
  error_->setAlignment(Qt::AlignHCenter);
  items->addWidget(error_);
  retry_ = new QvButton(u"Thử lại"_s, QvButtonVariant::secondary, QvButtonSize::regular, column);
  retry_->setObjectName(u"retry"_s);
  items->addWidget(retry_, 0, Qt::AlignHCenter);

  auto* outer = new QVBoxLayout(this);
  // Equal stretches above and below keep the column in the vertical middle.
  outer->addStretch(1);
  outer->addWidget(column, 0, Qt::AlignHCenter);
  outer->addStretch(1);
}

void LoadErrorView::setError(const QString& text, std::function<void()> onRetry) {
  error_->setText(text);
  // Replaces the previous handler, so a press runs the callback from the latest setError.
  retry_->setOnPressed(std::move(onRetry));
}

QString LoadErrorView::errorText() const { return error_->text(); }

}  // namespace quorvel
