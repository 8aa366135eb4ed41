#pragma once
// Sprite sheets, frame images, GIFs and ZIP packs of a document's frames, with the sheet metadata that
// Phaser, Godot and Unity load. Everything returns buffers, bytes or files; nothing is written to disk.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/game/export/export_file.h"
#include "core/src/game/sheets/sheet_size_error.h"
#include "core/src/io/bytes.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class PixelDocument;

enum class SheetLayout { row, grid, column };
enum class EngineMeta { none, unity, godot, phaser };

// Export settings. Callers keep scale at least 1 and padding at least 0.
struct ExportOptions {
  int scale = 1;
  SheetLayout layout = SheetLayout::row;
  int padding = 0;                  // document pixels, multiplied by scale
  std::optional<Color> background{};  // absent: frames keep their transparency
};

// A frame's place in a sheet, in sheet pixels.
struct SheetFrame {
  int index = 0;  // the document frame index
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int durationMs = 0;
};

struct SpriteSheet {
  PixelBufferPtr image;
  std::vector<SheetFrame> frames;  // in export order
};

// A named run of positions in the exported frame list (not document frame indices).
struct SheetAnimation {
  std::string name;
  std::vector<int> frames;
  friend bool operator==(const SheetAnimation&, const SheetAnimation&) = default;
};

class Exporter {
 public:
  Exporter() = delete;

  // The largest sheet side; checked before the sheet is allocated.
  static constexpr std::int64_t kMaxSheetSide = SheetSizeError::kMaxSide;

  // SheetSizeError "Sheet <W>x<H> exceeds 16384 px" (an ArgumentError) before anything is allocated.
  static SpriteSheet spriteSheet(const PixelDocument& document, const ExportOptions& options);
  // The source scale times larger, laid over the background when one is given.
  static PixelBufferPtr render(const PixelBuffer& source, int scale, std::optional<Color> background = std::nullopt);
  static std::vector<PixelBufferPtr> frameImages(const PixelDocument& document, const ExportOptions& options);
  // "<base>_<position>.png" per exported frame.
  static std::vector<ExportFile> framePngs(const PixelDocument& document, const ExportOptions& options,
                                           const std::string& baseName);
  static Bytes gif(const PixelDocument& document, const ExportOptions& options);
  // PNG members are stored, everything else deflated when that is smaller.
  static Bytes zip(const std::vector<ExportFile>& files);
  // The sheet PNG "<base>.png", then the metadata file the engine asks for (none for EngineMeta::none).
  static std::vector<ExportFile> exportSheet(const PixelDocument& document, const ExportOptions& options,
                                             EngineMeta meta, const std::string& baseName);
  // Runs of equal frame tags; repeated runs are named "<tag>_2", "<tag>_3"...; never empty ("default").
  static std::vector<SheetAnimation> animations(const PixelDocument& document, const SpriteSheet& sheet);

  static std::string phaserJson(const SpriteSheet& sheet, const std::vector<SheetAnimation>& animations,
                                const std::string& imageName, const std::string& baseName);
  static std::string godotSpriteFrames(const SpriteSheet& sheet, const std::vector<SheetAnimation>& animations,
                                       const std::string& imageName);
  static std::string unityJson(const SpriteSheet& sheet, const std::vector<SheetAnimation>& animations,
                               const std::string& imageName, const std::string& baseName);
};

namespace detail {

// Every frame index of the document in order; ArgumentError "No frames to export" when there is none.
std::vector<int> exportFrameList(const PixelDocument& document);
// The colour laid over the background: opaque unchanged, transparent gives the background, else an opaque mix.
Color over(Color color, Color background);
// Four decimals (halves away from zero), trailing zeros dropped, at least one decimal: 8 -> "8.0".
std::string shortDecimal(double value);
// A text for a quoted Godot resource string: every backslash doubled, then every double quote escaped,
// so that a name can never close the string early.
std::string godotEscape(const std::string& text);

}  // namespace detail

}  // namespace quorvel
