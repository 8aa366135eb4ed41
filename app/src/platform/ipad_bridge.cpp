#include "app/src/platform/ipad_bridge.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "app/src/async/background.h"
#include "app/src/async/provider_container.h"
#include "app/src/data/import/project_import.h"
#include "app/src/data/projects/project_repository.h"
#include "app/src/data/projects/projects_notifier.h"
#include "app/src/data/store_providers.h"
#include "core/src/io/zip.h"
#include "app/src/platform/hand_over_folder.h"
#include "app/src/platform/ipad_platform.h"
#include "app/src/platform/menu_keys.h"
#include "app/src/platform/notice_box.h"
#include "app/src/routing/router.h"

namespace quorvel {

namespace {

// A file larger than any archive the project reader accepts is refused before it is read into memory.
QByteArray readHandedOverFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot open the handed-over file");
  if (static_cast<std::uint64_t>(file.size()) > Zip::kMaxTotalSize) throw std::runtime_error("handed-over file too large");
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw std::runtime_error("cannot read the handed-over file");
  return bytes;
}

}  // namespace

IpadBridge::IpadBridge(ProviderContainer& container, QWidget* child, QWidget* parent)
    : QWidget(parent),
      container_(container),
      platform_(container.read(ipadPlatformProvider)),
      child_(child),
      notice_(new NoticeBox(this)) {
  notice_->setObjectName(QStringLiteral("ipad-notice"));
  if (child_) child_->setParent(this);
}

IpadBridge::~IpadBridge() { events_.cancel(); }

QString IpadBridge::notice() const { return notice_->text(); }

QTimer* IpadBridge::noticeTimer() { return notice_->clearTimer(); }

void IpadBridge::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!started_) {
    started_ = true;
    start();
  }
}

void IpadBridge::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutChildren();
}

void IpadBridge::layoutChildren() {
  if (child_) child_->setGeometry(rect());
  if (!notice_->text().isEmpty()) notice_->placeIn(rect());
}

void IpadBridge::start() {
  try {
    events_ = platform_->events().listen(
        [this](const IpadEvent& event) {
          // Menu commands and pencil events belong to the editor screen, which listens on its own.
          if (const auto* file = std::get_if<IpadOpenFile>(&event)) openFile(*file);
        },
        [](std::exception_ptr) {});
    platform_->setMenu(menuKeys());
  } catch (...) {
    // Without a host connection the window still works; there is nothing to tell the user.
  }
}

void IpadBridge::openFile(const IpadOpenFile& file) {
  const QString name = file.name ? *file.name : QFileInfo(file.path).fileName();
  const QString path = file.path;
  QPointer<IpadBridge> self(this);
  ProviderContainer* container = &container_;
  HandOverFolders folders;
  try {
    folders = container_.read(handOverFoldersProvider);
    const std::shared_ptr<ProjectRepository> repository = container_.read(projectRepositoryProvider);
    runInBackground<QByteArray, QString>(path, readHandedOverFile)
        .then([repository, name](const QByteArray& bytes) {
          const ByteView view(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size()));
          return importQvl(*repository, view, name);
        })
        .whenDone([self, container, name, path, folders](const Future<ProjectSummary>& done) {
          try {
            if (done.hasError()) std::rethrow_exception(done.error());
            // The container outlives the window and its frames; the project list is read again even
            // when the bridge has gone.
            container->invalidate(projectsProvider);
            if (self) {
              container->read(routerProvider)->go(QStringLiteral("/main?id=") +
                                                  QString::fromUtf8(QUrl::toPercentEncoding(done.result().id())));
              self->showNotice(QStringLiteral("Đã mở ") + name);
            }
          } catch (...) {
            if (self) {
              self->showNotice(QStringLiteral("Không mở được ") + name +
                               QStringLiteral(" — tệp .qvl hỏng hoặc không đúng định dạng"));
            }
          }
          removeHandOverFolder(path, folders);
        });
  } catch (...) {
    showNotice(QStringLiteral("Không mở được ") + name + QStringLiteral(" — tệp .qvl hỏng hoặc không đúng định dạng"));
    removeHandOverFolder(path, folders);
  }
}

void IpadBridge::showNotice(const QString& text) {
  notice_->showFor(text, kNoticeMs);
  layoutChildren();
}

}  // namespace quorvel
