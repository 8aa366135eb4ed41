#pragma once
// The colour variants (ScreenIds::kSwap): the open document's palette-swap variants, recoloured versions
// of the sprite made without redrawing. Shows the base sprite and every variant as cards, splits the
// sprite's colours into masses a variant retargets and kept colours it never changes, adds, renames,
// retargets and deletes variants (each one undoable step of the editor) and exports every variant's sheet
// with a stacked sheet of all of them in one ZIP. Works on the live editor through EditorAccess (the slime
// demo when none is open); the back button and Escape return to the editor.
//
// Masses and kept colours come from one scan per document revision (SwapColorsCache), however often a
// redraw reads them. The export draws and encodes on a worker over a snapshot taken when it starts; its
// failure shows as a toast, and while it runs a second press is ignored.

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/src/screens/kit_editor/editor_access.h"
#include "app/src/screens/palette_swap/swap_colors.h"
#include "app/src/screens/palette_swap/swap_state.h"

class QvButton;

namespace quorvel {

class FrameComposites;
class ProviderContainer;
class SwapCards;
class SwapPanel;
class ToolScaffold;

class SwapScreen final : public QWidget {
  Q_OBJECT

 public:

  explicit SwapScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~SwapScreen() override;

  EditorController& editor() { return access_.editor(); }
  ToolScaffold* scaffold() const { return scaffold_; }
  SwapCards* cards() const { return cards_; }
  SwapPanel* panel() const { return panel_; }
  QvButton* exportButton() const { return exportButton_; }

  // The selected variant index (-1: the base sprite) and the mass being retargeted.
  int selected();
  int selectedMass() const { return selectedMass_; }
  bool exportBusy() const { return exportBusy_; }
  // The masses and kept colours of the document as it is now.
  const SwapColors& colors();
  const SwapColorsCache& colorsCache() const { return colorsCache_; }

  void select(int v);
  void selectMass(int index);
  // Retargets the selected mass of the selected variant; its own colour removes the mapping.
  void setTarget(Color target);
  void addVariant();
  void rename();
  void remove();
  void exportVariants();
  // The file of the base sprite (v below 0) or of variant v.
  QString fileOf(int v);

  // Makes the views show the present state; every change of the editor calls it.
  void rebuild();

 private:
  // A card preview: frame 0 recoloured through a variant's map, kept while frame 0 and the map stay.
  struct Preview {
    PixelBufferPtr base;
    ColorMap map;
    PixelBufferPtr picture;
  };

  FrameComposites& composites();
  PixelBufferPtr previewOf(int v, const PixelBufferPtr& frame0);
  SwapCardsState cardsState();
  SwapPanelState panelState();
  void toast(const QString& text);

  ProviderContainer& container_;
  EditorAccess access_;
  std::unique_ptr<FrameComposites> frames_;
  QPointer<EditorController> framesOf_;
  QPointer<EditorController> live_;  // the controller whose changes rebuild the screen
  SwapColorsCache colorsCache_;
  std::vector<Preview> previews_;
  std::optional<int> selected_;
  int selectedMass_ = 1;
  bool exportBusy_ = false;
  ToolScaffold* scaffold_ = nullptr;
  SwapCards* cards_ = nullptr;
  SwapPanel* panel_ = nullptr;
  QvButton* exportButton_ = nullptr;
};

}  // namespace quorvel
