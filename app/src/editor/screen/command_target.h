#pragma once
// What the rows of the command table act on: the editor screen with a controller attached. The screen
// implements it; tests may give the rows a stand-in.

#include <QString>

class QWidget;

namespace quorvel {

class CanvasView;
class EditorController;

class CommandTarget {
 public:
  virtual ~CommandTarget() = default;

  // The attached controller.
  virtual EditorController& editor() = 0;
  virtual CanvasView& canvasView() = 0;
  // Leaves the editor for the route (saving first) without waiting.
  virtual void go(const QString& route) = 0;
  // Whether the colour wheel or the tool ring is open.
  virtual bool ringOpen() const = 0;
  // Closes both rings.
  virtual void closeRings() = 0;
  // Closes the tool ring and opens or closes the colour wheel, centred.
  virtual void toggleColorWheel() = 0;
  // Whether the all-tools sheet can open now: the editor's body exists and nothing covers it.
  virtual bool canOpenAllTools() const = 0;
  // Opens the all-tools sheet in the current layout's placement.
  virtual void openAllTools() = 0;
  // The widget whose window the command's prompts open over; none (the default) answers every prompt
  // as cancelled at once.
  virtual QWidget* promptContext() { return nullptr; }

 protected:
  CommandTarget() = default;
  CommandTarget(const CommandTarget&) = default;
  CommandTarget& operator=(const CommandTarget&) = default;
};

}  // namespace quorvel
