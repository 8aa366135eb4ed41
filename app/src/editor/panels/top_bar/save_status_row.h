#pragma once
// The save status as the editor's top bars show it: a dot in the status's colour and its label, as
// narrow as its content. The label carries the key "save-status".

#include <QColor>
#include <QWidget>

#include "app/src/editor/controller/save_status.h"

class QvElidedLine;

namespace quorvel {

class QvDot;

class SaveStatusRow final : public QWidget {
  Q_OBJECT

 public:
  explicit SaveStatusRow(QWidget* parent = nullptr);

  void setStatus(SaveStatus status);
  SaveStatus status() const { return status_; }
  QString text() const;
  QColor dotColor() const;

  // The status colours are fixed by meaning, not by the theme: amber for a demo and unsaved changes,
  // green when stored, blue while saving, red after a failure.
  static QColor dotColorOf(SaveStatus status);

 private:
  SaveStatus status_ = SaveStatus::demo;
  QvDot* dot_ = nullptr;
  QvElidedLine* label_ = nullptr;
};

}  // namespace quorvel
