#pragma once
// The top bar of the main editor layout: "Dự án" home, the document's file name over its summary, the
// save status, the four tool routes, shortcuts and pen settings, and "Xuất sprite". Follows the
// controller in place through its own builder.

#include <QWidget>

#include "app/src/editor/common/editor_actions.h"

class QvElidedLine;

namespace quorvel {

class EditorBuilder;
class SaveStatusRow;

class MainTopBar final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 56;

  // Must be built under an editor scope (parent given).
  MainTopBar(const EditorActions& actions, QWidget* parent);

  QvElidedLine* fileName() const { return file_; }
  QvElidedLine* meta() const { return meta_; }
  SaveStatusRow* saveStatus() const { return status_; }
  EditorBuilder* builder() const { return builder_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QvElidedLine* file_ = nullptr;
  QvElidedLine* meta_ = nullptr;
  SaveStatusRow* status_ = nullptr;
  EditorBuilder* builder_ = nullptr;
};

}  // namespace quorvel
