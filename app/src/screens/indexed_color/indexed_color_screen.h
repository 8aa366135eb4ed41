#pragma once
// The indexed colour screen (ScreenIds::kIndexedColor): the live document (or the knight demo when
// nothing is open) and three sample sprites as palette indices, the pixels each index holds, recolouring
// and merging an index, highlighting its pixels, the colour-mode switch, the rows of the lookup table
// with "set as main palette", and the exports of the table, the palette files, the index sprite and the
// Godot shader. Every change of the document is one controller operation, so one undo step; the screen
// keeps only its selection, the table row shown, the highlight, the merge target and the samples.
//
// The exports are encoded and written on workers, from copies taken when the link is pressed; each reports
// "Đã xuất → path" while the screen lives, or "Xuất thất bại: …". An empty palette disables recolouring,
// merging, "set as main palette" and every export; a palette above 256 colours refuses the index sprite
// and the shader with a toast, since an index above 255 does not fit the red channel.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/screens/indexed_color/indexed_color_state.h"
#include "app/src/screens/kit_editor/editor_access.h"

class QvSegmented;

namespace quorvel {

class IndexedColorView;
class ProviderContainer;
class ToolScaffold;

class IndexedColorScreen final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kStartIndex = 9;
  static constexpr double kLutPanelWidth = 340;
  static constexpr double kModeWidth = 210;

  explicit IndexedColorScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~IndexedColorScreen() override;

  EditorController& editor() { return access_.editor(); }
  ToolScaffold* scaffold() const { return scaffold_; }
  IndexedColorView* view() const { return view_; }
  QvSegmented* modeControl() const { return mode_; }

  // The selected index: kStartIndex at first, then clamped to the palette at every redraw (-1 for an
  // empty palette).
  int selectedIndex() const { return selected_; }
  int lutRow() const { return lutRow_; }
  bool highlight() const { return highlight_; }
  const std::optional<int>& mergeTarget() const { return mergeTarget_; }
  // The document's current frame, then the three samples.
  const std::vector<IndexedFile>& files() const { return files_; }

  void select(int index);
  void setHighlight(bool value);
  void setMergeTarget(int index);
  void recolor(Color color);
  // Merges the selected index into the target, in the document and in the samples.
  void merge();
  void setRow(int row);
  // Makes the row shown the document's palette.
  void setMain();
  void exportLut();
  void exportIndexSprite();
  void exportShader();
  void exportPalette(PaletteFormat format);

  // "Sweetie 16 · 4 tệp · 12/16 chỉ số đang dùng".
  static QString subtitleFor(const QString& paletteName, int files, const std::vector<std::int64_t>& usage);
  static QString explanationFor(ColorMode mode, int selected, int files);

 private:
  void rebuild();
  IndexedColorState computeState();
  void makeSamples(const Palette& palette);
  // Builds the file on a worker, hands it to the export sink and reports the outcome.
  void save(std::function<ExportFile()> build);
  // Whether the index sprite and the shader can hold this palette; shows the refusal when not.
  bool spriteFits();
  void showFailure(const QString& text);

  ProviderContainer& container_;
  EditorAccess access_;
  ToolScaffold* scaffold_ = nullptr;
  IndexedColorView* view_ = nullptr;
  QvSegmented* mode_ = nullptr;

  int selected_ = kStartIndex;
  int lutRow_ = 0;
  bool highlight_ = true;
  std::optional<int> mergeTarget_;
  std::optional<std::vector<IndexedFile>> samples_;
  std::vector<IndexedFile> files_;
  std::vector<std::int64_t> usage_;
};

}  // namespace quorvel
