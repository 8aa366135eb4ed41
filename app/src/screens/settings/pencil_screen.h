#pragma once
// The pencil settings page (ScreenIds::kPencil): five of the app settings (pen only, the pen's double tap
// and squeeze, hover preview, pressure size), each written at once through the settings notifier, which
// publishes them to the editor and saves the settings file. The page keeps nothing of its own: it shows
// the watched settings (the defaults until they load). A failed save puts the one field back and says so.
// The sidebar's other sections are not in this build: choosing one says so.

#include <QWidget>

#include "app/src/data/settings/app_settings.h"
#include "app/src/platform/target_platform.h"

namespace quorvel {

class PencilView;
class ProviderContainer;

class PencilScreen : public QWidget {
  Q_OBJECT

 public:
  explicit PencilScreen(ProviderContainer& container, TargetPlatform platform = currentTargetPlatform(),
                        QWidget* parent = nullptr);

  PencilView* view() const { return view_; }
  // The settings shown: the loaded ones, or the defaults.
  AppSettings shown() const;

 private:
  // Publishes and saves change; when the save fails, the stored settings show again and the failure is told.
  void apply(const AppSettings::Changes& change);
  void sync();
  void showNotice(const QString& text);

  ProviderContainer& container_;
  PencilView* view_ = nullptr;
};

}  // namespace quorvel
