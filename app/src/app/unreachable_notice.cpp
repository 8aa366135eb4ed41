#include "app/src/app/unreachable_notice.h"

#include <QCoreApplication>
#include <QDir>
#include <QVBoxLayout>
#include <QWidget>

#include "design/src/qv_colors.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_styled_text.h"

namespace quorvel {

namespace {
constexpr int kWidth = 440;
constexpr int kPadding = 24;
}  // namespace

QWidget* showUnreachableNotice(const QString& documentsFolder) {
  auto* window = new QWidget;
  window->setObjectName(QLatin1String(kUnreachableNoticeKey));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("Quorvel"));
  window->setAutoFillBackground(true);
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, QColor(QvColors::surface));
  window->setPalette(palette);

  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  layout->setSpacing(12);
  auto* title = new QvStyledText(QStringLiteral("Quorvel đang chạy nhưng không trả lời"),
                                 QvType::titleSmall().withColor(QColor(QvColors::textStrong)), window);
  title->setHeading(true);
  title->setMaxWidth(kWidth - 2 * kPadding);
  layout->addWidget(title);
  // The folder's path comes from outside: QvStyledText shows it as it is.
  auto* body = new QvStyledText(
      QStringLiteral("Một cửa sổ Quorvel khác đang mở thư mục “%1” nhưng không phản hồi, nên các tệp vừa "
                     "chọn chưa được mở. Hãy chuyển sang cửa sổ đó, hoặc đóng nó rồi mở lại Quorvel.")
          .arg(QDir::toNativeSeparators(documentsFolder)),
      QvType::body(), window);
  body->setMaxWidth(kWidth - 2 * kPadding);
  layout->addWidget(body);
  auto* close = new QvButton(QStringLiteral("Đóng"), QvButtonVariant::primary, QvButtonSize::regular, window);
  close->setObjectName(QStringLiteral("unreachable-close"));
  close->setOnPressed([window] { window->close(); });
  layout->addWidget(close, 0, Qt::AlignRight);

  // This window is the whole run: its close (the button's or the window system's) ends the run, since
  // the start-up leaves quitting to the run's own window.
  QObject::connect(window, &QObject::destroyed, qApp, [] { QCoreApplication::quit(); });

  window->setFixedWidth(kWidth);
  window->show();
  return window;
}

}  // namespace quorvel
