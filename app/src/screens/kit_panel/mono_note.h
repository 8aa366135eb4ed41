#pragma once
// A note of fixed-width lines in a tool screen's panel (sizes, counts, file names): an optional title in
// `mono12` `textStrong`, then each line in `mono12` `textMuted`, on an `inset` card.

#include <optional>

#include <QString>
#include <QStringList>

#include "app/src/screens/kit_panel/panel_card.h"

namespace quorvel {

class MonoNote : public PanelCard {
  Q_OBJECT

 public:
  explicit MonoNote(const QStringList& lines, QWidget* parent = nullptr);
  MonoNote(const QString& title, const QStringList& lines, QWidget* parent = nullptr);

  void setLines(const QStringList& lines);
  const QStringList& lines() const { return lines_; }
  const std::optional<QString>& title() const { return title_; }

 private:
  std::optional<QString> title_;
  QStringList lines_;
};

}  // namespace quorvel
