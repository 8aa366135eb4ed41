#pragma once
// The small blocks of the asset tools' side panels: a section heading with an optional monospaced note
// at its right, and a caption over a segmented choice.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QVariant>
#include <QWidget>

#include "design/src/widgets/qv_segmented.h"

class QvElidedLine;
class QvSectionLabel;

namespace quorvel {

// The section label taking the free width and, when given, the trailing note in mono 12, muted; 8 px
// below.
class SectionTitle : public QWidget {
  Q_OBJECT

 public:
  explicit SectionTitle(const QString& title, std::optional<QString> trailing = std::nullopt, QWidget* parent = nullptr);

  void setTrailing(std::optional<QString> trailing);
  QvSectionLabel* label() const { return label_; }
  // The note, or null when none was ever given.
  QvElidedLine* trailing() const { return trailing_; }

 private:
  QvSectionLabel* label_ = nullptr;
  QvElidedLine* trailing_ = nullptr;
};

// A caption, 6 px, and a 52 px segmented control of small monospaced labels. Values travel as QVariants
// (QvSegmented's own rule); the tool reads back its own type.
class LabeledSegments : public QWidget {
  Q_OBJECT

 public:
  LabeledSegments(const QString& label, std::vector<QvSegment> segments, QVariant value,
                  std::function<void(const QVariant&)> onChanged, bool mono = true, QWidget* parent = nullptr);

  void setValue(const QVariant& value);
  QvSegmented* segments() const { return segmented_; }

 private:
  QvSegmented* segmented_ = nullptr;
};

}  // namespace quorvel
