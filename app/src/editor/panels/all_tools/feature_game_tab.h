#pragma once
// The game tab of the all-tools sheet: a directory of the tool screens that work on the open document,
// in four titled groups of links. It does not touch the controller.

#include <QWidget>

namespace quorvel {

class FeatureGameTab final : public QWidget {
  Q_OBJECT

 public:
  explicit FeatureGameTab(QWidget* parent = nullptr);
};

}  // namespace quorvel
