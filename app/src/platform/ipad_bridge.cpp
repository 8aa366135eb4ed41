#include "app/src/platform/ipad_bridge.h"

#include <memory>

#include <QFileInfo>

#include "app/src/async/background.h"
#include "app/src/async/exception_boundary.h"
#include "app/src/async/provider_container.h"
#include "app/src/platform/file_dialogs.h"
#include "app/src/platform/hand_over_folder.h"
#include "app/src/platform/ipad_platform.h"
#include "app/src/platform/menu_keys.h"
#include "app/src/platform/project_file_opening.h"
#include "app/src/routing/router.h"
#include "design/src/widgets/qv_notice_box.h"

namespace quorvel {

IpadBridge::IpadBridge(ProviderContainer& container, QWidget* child, QWidget* parent)
    : QWidget(parent),
      container_(container),
      platform_(container.read(ipadPlatformProvider)),
      child_(child),
      notice_(new QvNoticeBox(this)) {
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
        guarded(this, &IpadBridge::showNotice,
                [this](const IpadEvent& event) {
                  // Menu commands and pencil events belong to the editor screen, which listens on its own.
                  if (const auto* file = std::get_if<IpadOpenFile>(&event)) openFile(*file);
                }),
        [](std::exception_ptr) {});
    platform_->setMenu(menuKeys());
  } catch (...) {
    // Without a host connection the window still works; there is nothing to tell the user.
  }
}

void IpadBridge::openFile(const IpadOpenFile& file) {
  const QString name = file.name ? *file.name : QFileInfo(file.path).fileName();
  const QString path = file.path;
  // Without the rules for hand-over folders nothing is read and nothing removed.
  const Future<HandOverFolders> folders = futureFrom([&] { return container_.read(handOverFoldersProvider); });
  // The rules are read at once (a finished future); the bytes are moved, never copied, to the UI thread.
  const auto read = [folders, path]() -> Future<Bytes> {
    if (folders.hasError()) return failedFuture<Bytes>(folders.error());
    return runInBackground<Bytes, QString>(path, [](const QString& at) { return FileDialogs::readFile(at).bytes; });
  };
  // Unlike the desktop shell, the bridge goes to the editor at once, without letting an open editor save.
  ProviderContainer* container = &container_;
  importAndOpenProjectFile(container_, name, read,
                           {this, [container](const QString& location) { container->read(routerProvider)->go(location); },
                            [this](const QString& text) { showNotice(text); }, {}, {}, {}})
      .whenDone([folders, path](const Future<std::exception_ptr>&) {
        if (!folders.hasError()) removeHandOverFolder(path, folders.result());
      });
}

void IpadBridge::showNotice(const QString& text) {
  notice_->showFor(text, kNoticeMs);
  layoutChildren();
}

}  // namespace quorvel
