#pragma once
// What the editor screen hands to every layout besides the canvas stack: where home is, how to leave
// for a route (saving first), the offset-cursor setting and its switch, the pen readings and the S Pen
// options. A plain record; the callbacks belong to the screen and run on the UI thread.

#include <functional>
#include <optional>

#include <QObject>
#include <QString>

#include "app/src/editor/canvas/pen_sample.h"

namespace quorvel {

class ProviderContainer;
class SPenOptions;

// The latest pen reading of the canvas, for the layouts that show a pen readout.
class PenSampleNotifier final : public QObject {
  Q_OBJECT

 public:
  PenSampleNotifier() = default;
  const PenSample& value() const { return value_; }
  // Tells the listeners when the reading differs from the last one.
  void set(const PenSample& sample);

 signals:
  void changed();

 private:
  PenSample value_ = PenSample::idle();
};

struct EditorActions {
  // The stored project the editor shows; none for a demo document. Routes to another editor layout carry
  // it, so that the same document stays open.
  std::optional<QString> projectId;
  // "PhoneHome" or "Gallery"; the home button's key is ScreenIds::navKey of it.
  QString homeScreenId;
  // Leaves for the home route.
  std::function<void()> onHome;
  // Leaves for a route.
  std::function<void(const QString&)> go;
  // Flips the offsetCursor setting.
  std::function<void()> toggleOffsetCursor;
  bool offsetCursor = false;
  PenSampleNotifier* penSample = nullptr;
  SPenOptions* sPen = nullptr;
  // The application's providers, for the layouts that read the settings or the clock themselves; the
  // container outlives every screen.
  ProviderContainer* providers = nullptr;
};

}  // namespace quorvel
