#pragma once
// Pieces the views of the pixel-font and nine-slice tools share: a bare column layout, a work area that
// rearranges its parts by its own width, the export button of the top bar, and the frame's state for a
// tool reached from the projects (back "Dự án" to the gallery).

#include <functional>

#include <QString>
#include <QWidget>

class QVBoxLayout;
class QvButton;

namespace quorvel {

class AssetToolLayout;

// A vertical box on holder without margins.
QVBoxLayout* bareColumn(QWidget* holder, int spacing = 0);

// Calls onWidth with its width on every resize.
class WidthWatcher final : public QWidget {
  Q_OBJECT

 public:
  explicit WidthWatcher(std::function<void(int)> onWidth, QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<void(int)> onWidth_;
};

// The primary regular button of the top bar that exports and leads to the export screen.
QvButton* exportAction(const QString& label);

// Gives the frame the title, subtitle and side widths of a tool whose back button goes to the projects.
// Once the frame has them, a call with the same texts and width does nothing (not even onBack is taken):
// onBack must stay valid for the life of the frame.
void showProjectTool(AssetToolLayout& frame, const QString& title, const QString& subtitle,
                     std::function<void()> onBack, double rightWidth);

}  // namespace quorvel
