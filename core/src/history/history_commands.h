#pragma once
// The three kinds of undo step: pixel patches of cels (with palette and swatch changes), structure
// snapshots that share the document's buffers and cels, and frame metadata.

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/src/model/document.h"
#include "core/src/history/history.h"

namespace quorvel {

// The changed rectangle of one buffer: every differing pixel lies inside it; unchanged pixels inside it
// are stored too, equal in both arrays.
struct PixelPatch {
  int x = 0;
  int y = 0;
  int w = 1;
  int h = 1;
  std::vector<Color> before;  // w * h values, row by row
  std::vector<Color> after;

  // Nothing when every pixel is equal. Buffers of different sizes: ArgumentError "Size mismatch: WxH"
  // (the after buffer's size).
  static std::optional<PixelPatch> diff(const PixelBuffer& before, const PixelBuffer& after);
};

struct CelPatchRecord {
  int frame;
  int layer;
  PixelPatch patch;
};

class CelsCommand final : public HistoryCommand {
 public:
  // Palettes and swatches are both null unless the step changed them (then both are set).
  CelsCommand(std::string label, std::vector<CelPatchRecord> patches, PalettePtr paletteBefore = nullptr,
              PalettePtr paletteAfter = nullptr, SwatchesPtr swatchesBefore = nullptr,
              SwatchesPtr swatchesAfter = nullptr);

  const std::string& label() const override { return label_; }
  // Puts back the before pixels, last record first, then the palette and swatches (without remapping).
  void undo(PixelDocument& document) const override;
  void redo(PixelDocument& document) const override;
  // The patched cels with their patches' rectangles.
  StepChange change() const override;

  const std::vector<CelPatchRecord>& patches() const { return patches_; }
  const PalettePtr& paletteBefore() const { return paletteBefore_; }
  const PalettePtr& paletteAfter() const { return paletteAfter_; }
  const SwatchesPtr& swatchesBefore() const { return swatchesBefore_; }
  const SwatchesPtr& swatchesAfter() const { return swatchesAfter_; }

 private:
  std::string label_;
  std::vector<CelPatchRecord> patches_;
  PalettePtr paletteBefore_;
  PalettePtr paletteAfter_;
  SwatchesPtr swatchesBefore_;
  SwatchesPtr swatchesAfter_;
};

// What a structural step can change, taken from a document at one moment. Buffers and cels are shared
// with the document, never copied; nodes are kept by identity with a copy of their own attributes, so
// applying a snapshot gives back the very same node objects. Light settings are not part of it.
class StructureSnapshot {
 public:
  static StructureSnapshot of(const PixelDocument& document);
  bool sameAs(const StructureSnapshot& other) const;
  // Puts the snapshot's state back into the document and rebuilds its indexes. Pixels are not touched.
  void applyTo(PixelDocument& document) const;

  int width() const { return width_; }
  int height() const { return height_; }
  const CelTable& cels() const { return cels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  PalettePtr palette_;
  SwatchesPtr swatches_;
  ColorMode colorMode_ = ColorMode::rgb;
  PlaybackMode playback_ = PlaybackMode::loop;
  std::vector<std::shared_ptr<const Frame>> frames_;
  std::vector<ColorVariant> variants_;
  CelTable cels_;
  // Every node from the root down, to a childless copy of its own attributes.
  std::unordered_map<LayerNodePtr, std::shared_ptr<const LayerNode>> nodes_;
  // Every group, the root included, to its children in order.
  std::unordered_map<LayerGroupPtr, std::vector<LayerNodePtr>> children_;
};

class StructureCommand final : public HistoryCommand {
 public:
  StructureCommand(std::string label, StructureSnapshot before, StructureSnapshot after);
  const std::string& label() const override { return label_; }
  void undo(PixelDocument& document) const override { before_.applyTo(document); }
  void redo(PixelDocument& document) const override { after_.applyTo(document); }
  StepChange change() const override { return StepChange{StepChange::Kind::structure, {}}; }
  const StructureSnapshot& before() const { return before_; }
  const StructureSnapshot& after() const { return after_; }

 private:
  std::string label_;
  StructureSnapshot before_;
  StructureSnapshot after_;
};

// Frame metadata, playback mode and colour variants.
class DocumentMeta {
 public:
  static DocumentMeta of(const PixelDocument& document);
  bool sameAs(const DocumentMeta& other) const;
  // A document with another frame count: StateError "Frame count changed under a meta step", nothing changed.
  void applyTo(PixelDocument& document) const;

 private:
  std::vector<std::shared_ptr<const Frame>> frames_;
  PlaybackMode playback_ = PlaybackMode::loop;
  std::vector<ColorVariant> variants_;
};

class MetaCommand final : public HistoryCommand {
 public:
  MetaCommand(std::string label, DocumentMeta before, DocumentMeta after);
  const std::string& label() const override { return label_; }
  void undo(PixelDocument& document) const override { before_.applyTo(document); }
  void redo(PixelDocument& document) const override { after_.applyTo(document); }
  StepChange change() const override { return StepChange{StepChange::Kind::meta, {}}; }

 private:
  std::string label_;
  DocumentMeta before_;
  DocumentMeta after_;
};

}  // namespace quorvel
