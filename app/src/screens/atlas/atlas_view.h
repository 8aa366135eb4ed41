#pragma once
// The three pieces of the atlas packer that its frame places: the sprite list (left), the pages with
// their preview and figures (work area) and the options (right). Each is fed a state value and reports
// taps through the callbacks in it; none holds any rule of the packer.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/src/screens/atlas/atlas_rules.h"
#include "design/src/widgets/qv_tap_area.h"

class QGridLayout;
class QVBoxLayout;
class QvElidedLine;
class QvStyledText;
class QvTapFace;
class QvWrapLayout;

namespace quorvel {

class LabeledSegments;
class MonoNote;
class SectionTitle;
class SwitchRow;

// A 44 px chip of mono text: accent-tinted when selected; with expand it fills its width.
class AtlasChip : public QvTapArea {
  Q_OBJECT

 public:
  AtlasChip(const QString& label, bool expand, QWidget* parent = nullptr);
  void setState(const QString& label, bool selected, std::function<void()> onTap);
  const QString& label() const { return label_; }

 private:
  QString label_;
  bool selected_ = false;
  QvTapFace* face_ = nullptr;
};

// One source of the list: check box, colour bar, name over its frame caption. The tap area is the row.
class AtlasSpriteRow : public QvTapArea {
  Q_OBJECT

 public:
  struct State {
    QString name;
    QString caption;
    QColor color;
    bool enabled = true;
  };

  explicit AtlasSpriteRow(QWidget* parent = nullptr);
  void setState(State state);
  const State& state() const { return state_; }

 private:
  State state_;
  QvTapFace* face_ = nullptr;
};

class AtlasSpriteList : public QWidget {
  Q_OBJECT

 public:
  struct Row {
    QString id;
    AtlasSpriteRow::State look;
  };
  struct State {
    QString trailing;  // "29 khung"
    std::vector<Row> rows;
    std::function<void(const QString& id)> onToggle;
  };

  explicit AtlasSpriteList(QWidget* parent = nullptr);
  void setState(State state);
  SectionTitle* title() const { return title_; }
  // The row of a source id, or null.
  AtlasSpriteRow* row(const QString& id) const;

 private:
  State state_;
  SectionTitle* title_ = nullptr;
  QVBoxLayout* rows_ = nullptr;
  std::vector<AtlasSpriteRow*> rowWidgets_;
};

// The previewed page drawn at the largest scale that fits its room less 32 px each way, centred, with
// an accent hairline round it and, when given colours, each placement outlined in its source's colour.
class AtlasPagePreview : public QWidget {
  Q_OBJECT

 public:
  struct State {
    std::shared_ptr<const PixelBuffer> image;  // the page rendered at scale 1; null: nothing shown
    std::vector<AtlasPlacement> placements;
    std::shared_ptr<const std::map<std::string, QColor>> colors;  // null: no outlines
  };

  explicit AtlasPagePreview(QWidget* parent = nullptr);
  void setState(State state);
  double scale() const { return scale_; }
  QRectF pageBox() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();

  State state_;
  double scale_ = 0;
};

class AtlasWork : public QWidget {
  Q_OBJECT

 public:
  // The preview's height when the work area has no bounded height (scrolling arrangements).
  static constexpr int kUnboundedPreviewHeight = 420;
  // From this width the four figure cards share one line, below it two lines of two.
  static constexpr int kOneLineFiguresWidth = 520;

  struct State {
    std::vector<QString> chips;  // one per page
    int page = 0;
    QString note;
    QString warning;  // empty: none
    AtlasPagePreview::State preview;
    AtlasFigures figures;
    std::function<void(int page)> onPage;
  };

  explicit AtlasWork(QWidget* parent = nullptr);
  void setState(State state);
  AtlasChip* chip(int page) const;
  int chipCount() const { return static_cast<int>(chips_.size()); }
  QvElidedLine* note() const { return note_; }
  QvStyledText* warning() const { return warning_; }
  AtlasPagePreview* preview() const { return preview_; }
  QWidget* previewBox() const { return previewBox_; }
  // The value text of a figure card: 0 fill, 1 pages, 2 GPU memory, 3 draw calls.
  QString figure(int index) const;
  int figuresPerLine() const { return perLine_; }
  bool bounded() const { return bounded_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class FigureCard;
  void placeFigures();
  void updateBounded();

  State state_;
  QvWrapLayout* chipRow_ = nullptr;
  std::vector<AtlasChip*> chips_;
  QvElidedLine* note_ = nullptr;
  QvStyledText* warning_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  QWidget* previewBox_ = nullptr;
  AtlasPagePreview* preview_ = nullptr;
  QGridLayout* figureGrid_ = nullptr;
  std::vector<FigureCard*> cards_;
  int perLine_ = 0;
  bool bounded_ = false;
  bool boundedKnown_ = false;
};

class AtlasOptionsPanel : public QWidget {
  Q_OBJECT

 public:
  struct State {
    AtlasOptions options;
    AtlasFormat format = AtlasFormat::godot;
    std::set<int> scales;
    bool showOutlines = true;
    QStringList fileLines;
    std::function<void(const AtlasOptions&)> onOptions;
    std::function<void(AtlasFormat)> onFormat;
    std::function<void(int scale)> onScale;
    std::function<void(bool)> onOutlines;
  };

  explicit AtlasOptionsPanel(QWidget* parent = nullptr);
  void setState(State state);
  LabeledSegments* maxSize() const { return maxSize_; }
  LabeledSegments* padding() const { return padding_; }
  LabeledSegments* format() const { return format_; }
  SwitchRow* trim() const { return trim_; }
  SwitchRow* pot() const { return pot_; }
  SwitchRow* outlines() const { return outlines_; }
  AtlasChip* scaleChip(int scale) const;
  MonoNote* files() const { return files_; }

 private:
  State state_;
  LabeledSegments* maxSize_ = nullptr;
  LabeledSegments* padding_ = nullptr;
  LabeledSegments* format_ = nullptr;
  SwitchRow* trim_ = nullptr;
  SwitchRow* pot_ = nullptr;
  SwitchRow* outlines_ = nullptr;
  std::vector<AtlasChip*> scaleChips_;
  MonoNote* files_ = nullptr;
};

}  // namespace quorvel
