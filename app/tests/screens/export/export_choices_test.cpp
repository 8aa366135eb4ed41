// The export screen's choices without rendering: file names for every format (a ZIP whenever metadata
// comes with a sheet), grid labels, the exported size and the reasons an export is refused, computed
// alike for small and full-size documents, and the two ways layers become parts.
#include <gtest/gtest.h>

#include "app/src/screens/export/export_choices.h"
#include "core/src/base/errors.h"
#include "core/src/model/document.h"

namespace quorvel {
namespace export_choices_test {

// Throws the refusal, when there is one, so that a test catches it by its type.
void refuse(const std::exception_ptr& error) {
  if (error) std::rethrow_exception(error);
}

ExportChoices with(ExportFormat format, int scale, EngineMeta meta = EngineMeta::godot) {
  ExportChoices choices;
  choices.format = format;
  choices.scale = scale;
  choices.meta = meta;
  return choices;
}

TEST(ExportChoicesTest, FileNamesFollowTheFormatAndAreZipsWheneverSeveralFilesAreWritten) {
  struct Case {
    ExportChoices choices;
    const char* expected;
  };
  const Case cases[] = {
      {with(ExportFormat::sheet, 4, EngineMeta::none), "hiep_si_sheet@4x.png"},
      {with(ExportFormat::sheet, 4, EngineMeta::godot), "hiep_si_sheet@4x.zip"},
      {with(ExportFormat::sheet, 16, EngineMeta::phaser), "hiep_si_sheet@16x.zip"},
      {with(ExportFormat::gif, 2), "hiep_si@2x.gif"},
      {with(ExportFormat::frames, 8), "hiep_si_frames@8x.zip"},
      {with(ExportFormat::parts, 1, EngineMeta::none), "hiep_si_parts@1x.zip"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.choices.fileName(QStringLiteral("hiep_si")), QString::fromUtf8(c.expected));
}

TEST(ExportChoicesTest, GridLabelsAndColumnsByFrameCount) {
  struct Case {
    int frames;
    const char* label;
    int gridColumns;
  };
  const Case cases[] = {{1, "Lưới 1×1", 1}, {2, "Lưới 2×1", 2}, {4, "Lưới 2×2", 2},
                        {5, "Lưới 3×2", 3}, {9, "Lưới 3×3", 3}, {12, "Lưới 4×3", 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(ExportChoices::gridLabel(c.frames), QString::fromUtf8(c.label)) << c.frames;
    EXPECT_EQ(ExportChoices::gridColumns(c.frames), c.gridColumns) << c.frames;
  }
  ExportChoices choices;
  EXPECT_EQ(choices.columns(5), 5);
  choices.layout = SheetLayout::column;
  EXPECT_EQ(choices.columns(5), 1);
  choices.format = ExportFormat::gif;  // the layout applies to sheets only
  EXPECT_EQ(choices.columns(5), 5);
}

TEST(ExportChoicesTest, OptionsIgnoreWhatTheFormatDoesNotUse) {
  ExportChoices choices = with(ExportFormat::gif, 8);
  choices.layout = SheetLayout::grid;
  choices.padding = 2;
  choices.transparent = false;
  const ExportOptions gif = choices.options();
  EXPECT_EQ(gif.scale, 8);
  EXPECT_EQ(gif.layout, SheetLayout::row);
  EXPECT_EQ(gif.padding, 0);
  EXPECT_EQ(gif.background, std::optional<Color>(0xFF333C57u));
  choices.format = ExportFormat::parts;
  EXPECT_EQ(choices.options().padding, 2);
  EXPECT_EQ(choices.options().layout, SheetLayout::row);
  EXPECT_EQ(choices.previewOptions().scale, 1);
}

// The sizes match what the engine builds at small scales, and at full size they are refused by
// arithmetic alone: nothing here allocates an image.
TEST(ExportChoicesTest, SizesAndRefusalsAreComputedWithoutRendering) {
  PixelDocument document(16, 8, DocumentOptions{.frameCount = 5});
  for (SheetLayout layout : {SheetLayout::row, SheetLayout::grid, SheetLayout::column}) {
    for (int padding : {0, 1, 2}) {
      ExportChoices choices = with(ExportFormat::sheet, 2);
      choices.layout = layout;
      choices.padding = padding;
      const SpriteSheet sheet = Exporter::spriteSheet(document, choices.options());
      const ExportSize size = choices.exportSize(16, 8, 5);
      EXPECT_EQ(size.width, sheet.image->width());
      EXPECT_EQ(size.height, sheet.image->height());
      EXPECT_FALSE(choices.sizeError(16, 8, 5));
    }
  }

  ExportChoices large = with(ExportFormat::sheet, 16);
  EXPECT_EQ(large.exportSize(512, 512, 12).width, 12 * 8192 + 13 * 16);
  try {
    refuse(large.sizeError(512, 512, 12));
    ADD_FAILURE() << "a 98512 px sheet is refused";
  } catch (const SheetSizeError& e) {
    EXPECT_STREQ(e.what(), "Sheet 98512x8224 exceeds 16384 px") << "the engine's own error";
    EXPECT_EQ(e.sheet(), SheetSizeError::Sheet::sprite);
    EXPECT_EQ(e.width(), 98512);
    EXPECT_EQ(e.height(), 8224);
  }
  large.format = ExportFormat::gif;
  EXPECT_EQ(large.exportSize(512, 512, 12).width, 8192);
  try {
    refuse(large.sizeError(512, 512, 12));
    ADD_FAILURE() << "twelve 8192² frames are refused";
  } catch (const StateError& e) {
    EXPECT_EQ(std::string(e.what()), pixelBudgetError(std::int64_t{12} * 8192 * 8192));
  }
  large.format = ExportFormat::frames;  // written one frame at a time: one 8192² frame fits the budget
  EXPECT_FALSE(large.sizeError(512, 512, 12));
  large.format = ExportFormat::gif;
  large.scale = 4;
  EXPECT_FALSE(large.sizeError(512, 512, 12)) << "12 frames of 2048² fit the budget";
}

// Layers scope: every visible leaf with visible ancestors, bottom first. Groups scope: every visible
// child of the root that is a layer or holds a layer, visible or not.
TEST(ExportChoicesTest, PartsOfEachScope) {
  PixelDocument document(8, 8, DocumentOptions{.layerNames = std::vector<std::string>{"Nền"}});
  const LayerPtr base = document.layers()[0];
  const LayerGroupPtr body = document.addGroup("Thân");
  const LayerPtr arm = document.addLayerTo(body, "Tay");
  const LayerPtr leg = document.addLayerTo(body, "Chân");
  const LayerGroupPtr empty = document.addGroup("Rỗng");
  const LayerGroupPtr hidden = document.addGroup("Ẩn");
  const LayerPtr inHidden = document.addLayerTo(hidden, "Mũ");
  hidden->visible = false;

  EXPECT_EQ(partsOf(document, PartsScope::layers), (std::vector<LayerNodePtr>{base, arm, leg}));
  EXPECT_EQ(partsOf(document, PartsScope::groups), (std::vector<LayerNodePtr>{base, body}));

  base->visible = false;
  arm->visible = false;
  leg->visible = false;
  EXPECT_TRUE(partsOf(document, PartsScope::layers).empty());
  EXPECT_EQ(partsOf(document, PartsScope::groups), (std::vector<LayerNodePtr>{body})) << "its layers may be hidden";
  (void)empty;
  (void)inHidden;
}

}  // namespace export_choices_test
}  // namespace quorvel
