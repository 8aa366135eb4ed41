/*
 * Turns sprites written as rows of colour letters into pixel buffers and documents. keyColor maps
 * a letter to its colour, and charAt reads a row that is too short as if it were padded with '.',
 * which has no colour. From there document copies the flat sprite into one layer of each frame,
 * layeredDocument sorts pixels into three layers by letter, and knightParts sorts them into six by
 * position. The named builders choose the rows and frame counts, and some then add tags, timing,
 * boxes or colour variants.
 */
#include "app/src/data/samples/sample_sprites.h"

#include <algorithm>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/history/history.h"
#include "core/src/edit/motion_presets.h"

namespace quorvel {

namespace {

// These index the default layers of a new document: layeredDocument passes no layer names, so the
// defaults must include layers 0 to 2.
constexpr int kOutlineLayer = 2;
constexpr int kShadeLayer = 1;
constexpr int kBaseLayer = 0;

const std::vector<std::string>& partNames() {
  static const std::vector<std::string> names{"Chân", "Thân", "Tay", "Đầu", "Chùm lông", "Kiếm"};
  return names;
}
// The values are positions in partNames and so layer indices in the documents of knightParts; the
// two lists must keep the same order.
enum Part { legs = 0, body = 1, arms = 2, head = 3, plume = 4, sword = 5 };

// The knight part that a visible pixel at row j, column k belongs to.
int partAt(int j, int k) {
  // The first match wins, so the narrow areas are tested before the wide ones. The sword's pixel
  // at row 7, column 15 would otherwise count as head, and both ends of row 11 as body.
  if (j >= 7 && j <= 10 && k >= 12) return sword;
  if (j <= 1) return plume;
  if (j == 11 && (k <= 3 || k >= 11)) return arms;
  if (j <= 7) return head;
  if (j <= 12) return body;
  return legs;
}

// The choice rests on the letter alone, so a 'k' inside the figure goes to the outline layer as
// well. Any letter not named here falls to the base layer.
int layerForColorKey(char c) {
  if (c == 'k') return kOutlineLayer;
  if (c == 'R' || c == 'M' || c == 'B' || c == 'o' || c == 'd') return kShadeLayer;
  return kBaseLayer;
}

char charAt(const Rows& rows, int x, int y) {
  // Only x is guarded; y must be a valid row index.
  const std::string& row = rows[static_cast<std::size_t>(y)];
  return static_cast<std::size_t>(x) < row.size() ? row[static_cast<std::size_t>(x)] : '.';
}

int widthOf(const Rows& rows) {
  // The first row sets the width for the whole sprite: later rows that are shorter are padded by
  // charAt, and longer ones are cut off.
  if (rows.empty() || rows.front().empty()) throw ArgumentError("Sample rows must not be empty");
  return static_cast<int>(rows.front().size());
}

// The rows of an odd frame of a bobbing sprite: one pixel lower, the bottom row kept in place.
Rows bobbed(const Rows& rows) {
  // Sixteen rows become a blank row, rows 0 to 13 and row 15, so row 14 is dropped and the height
  // stays 16. The final resize matters only for a single row, where the blank and the bottom row
  // would make two.
  const std::size_t h = rows.size();
  Rows out{std::string(rows.front().size(), '.')};
  for (std::size_t i = 0; i + 2 < h; ++i) out.push_back(rows[i]);
  out.push_back(rows.back());
  out.resize(h, std::string(rows.front().size(), '.'));
  return out;
}

// The still six-part knight over n frames; lowered moves every part but the legs down a row on odd frames.
std::shared_ptr<PixelDocument> knightParts(int frames, bool lowered) {
  DocumentOptions options;
  options.frameCount = frames;
  options.layerNames = partNames();
  auto doc = std::make_shared<PixelDocument>(16, 16, options);
  const Rows& rows = SampleSprites::knightRows();
  for (int f = 0; f < frames; ++f) {
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const Color c = SampleSprites::keyColor(charAt(rows, x, y));
        if (Rgba::isTransparent(c)) continue;
        const int part = partAt(y, x);
        // The lowered body moves its row 12 onto row 13, where the legs begin. The parts have
        // separate layers, so the legs' pixels there are kept.
        const int drop = lowered && f % 2 == 1 && part != legs ? 1 : 0;
        doc->buffer(f, part)->set(x, y + drop, c);  // set ignores a pixel pushed below the canvas
      }
    }
  }
  return doc;
}

}  // namespace

Color SampleSprites::keyColor(char c) {
  // '.' and any unlisted character give 0, which the layered builders skip as transparent.
  switch (c) {
    case 'k': return 0xFF1A1C2C;
    case 'R': return 0xFF5D275D;
    case 'r': return 0xFFB13E53;
    case 'o': return 0xFFEF7D57;
    case 'y': return 0xFFFFCD75;
    case 'l': return 0xFFA7F070;
    case 'g': return 0xFF38B764;
    case 't': return 0xFF257179;
    case 'B': return 0xFF29366F;
    case 'b': return 0xFF3B5DC9;
    case 'c': return 0xFF41A6F6;
    case 'a': return 0xFF73EFF7;
    case 'w': return 0xFFF4F4F4;
    case 'm': return 0xFF94B0C2;
    case 'M': return 0xFF566C86;
    case 'd': return 0xFF333C57;
    default: return 0;
  }
}

// partAt cuts this picture up by fixed coordinates, so moving a row or column here can send pixels
// to another part's layer.
const Rows& SampleSprites::knightRows() {
  static const Rows rows{
      "......rr........", ".....rRrr.......", "....kkkkkk......", "...kwmmmmmk.....",
      "...kmmmmmmMk....", "...kmkyyykMk....", "...kmkykyoMk....", "....kMyyoMk....w",
      "....kkkkkk....wk", "...kbbybbBk..wk.", "..kbbbybbBBkwk..", "..kykbybbBkyk...",
      "...kkbbbbkkk....", "....kBBkBBk.....", "....kMMkMMk.....", "...kkkkkkkkk....",
  };
  return rows;
}

const Rows& SampleSprites::slimeRows() {
  static const Rows rows{
      "................", "................", "................", "................",
      "......kkkk......", "....kkllllkk....", "...kllwwllllk...", "..klwwllllgglk..",
      "..klllllllgggk..", ".kllkkllkkgggtk.", ".klllllllggggtk.", ".kgllllgggggttk.",
      ".kgggggggggtttk.", "..kttgggggtttk..", "...kkkkkkkkkk...", "................",
  };
  return rows;
}

const Rows& SampleSprites::potionRows() {
  static const Rows rows{
      "................", "......kkkk......", "......kook......", "......kyok......",
      ".....kkkkkk.....", "......kawk......", "......kawk......", ".....kaaawk.....",
      "....kaawwaak....", "...kaaaaaaaak...", "...krrrrrrrrk...", "...krwrrrrrRk...",
      "...krrrrrrRRk...", "....kRRRRRRk....", ".....kkkkkk.....", "................",
  };
  return rows;
}

const Rows& SampleSprites::coinRows() {
  static const Rows rows{
      "................", "................", ".....kkkkkk.....", "....kyyyyyyk....",
      "...kyywyyyyok...", "..kyywoooooyok..", "..kywoyyyyoyok..", "..kywoyyyyoyok..",
      "..kywoyyyyoyok..", "..kyyoyyyyoyok..", "..kyyooooooyok..", "...kyyyyyyyok...",
      "....kooooook....", ".....kkkkkk.....", "................", "................",
  };
  return rows;
}

const Rows& SampleSprites::heartRows() {
  static const Rows rows{
      "................", "................", "..kkkk..kkkk....", ".kwwrrkkrrrrk...",
      ".kwrrrrrrrrrk...", ".krrrrrrrrrRk...", ".krrrrrrrrrRk...", "..krrrrrrrRk....",
      "...krrrrrRk.....", "....krrrRk......", ".....krRk.......", "......kk........",
      "................", "................", "................", "................",
  };
  return rows;
}

Rows SampleSprites::grass() {
  Rows rows;
  for (int i = 0; i < 16; ++i) {
    std::string row;
    for (int j = 0; j < 16; ++j) {
      // A fixed scatter that repeats every 11 pixels in both directions, so the tile is the same
      // on each call. In row 0 the value is at most 1 at columns 0, 8 and 11, which become 'g'
      // among 'l'.
      const int n = (13 * i + 7 * j) % 11;
      if (i <= 2) {
        row += i == 2 || n <= 1 ? 'g' : 'l';  // row 2 is all grass
      } else if (i <= 4) {
        row += n <= 3 ? 'g' : 't';
      } else {
        // From row 5 down, 0 gives 'o', 1 and 2 give 'd', and the remaining eight values give 'R'.
        row += n == 0 ? 'o' : n <= 2 ? 'd' : 'R';
      }
    }
    rows.push_back(row);
  }
  return rows;
}

PixelBufferPtr SampleSprites::buffer(const Rows& rows) {
  const int width = widthOf(rows);
  const int height = static_cast<int>(rows.size());
  // Built as an array and handed over whole, so the buffer starts at revision 0.
  PixelVector pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y * width + x)] = keyColor(charAt(rows, x, y));
  }
  return std::make_shared<PixelBuffer>(width, height, std::move(pixels));
}

std::shared_ptr<PixelDocument> SampleSprites::document(const Rows& rows, int frames) {
  const PixelBufferPtr sprite = buffer(rows);
  DocumentOptions options;
  options.frameCount = frames;
  auto doc = std::make_shared<PixelDocument>(sprite->width(), sprite->height(), options);
  // Only the last layer receives the sprite, and each frame gets the same pixels, so the result is
  // a still picture repeated.
  for (int f = 0; f < doc->frameCount(); ++f) doc->buffer(f, doc->layerCount() - 1)->copyFrom(*sprite);
  return doc;
}

std::shared_ptr<PixelDocument> SampleSprites::layeredDocument(const Rows& rows, bool bob, int frames) {
  const int width = widthOf(rows);
  const int height = static_cast<int>(rows.size());
  DocumentOptions options;
  options.frameCount = frames;
  auto doc = std::make_shared<PixelDocument>(width, height, options);
  // bobbed takes the first and last rows unchecked; widthOf above has already thrown if there are
  // none. The lowered rows are made once here and shared by the odd frames.
  const Rows lowered = bobbed(rows);
  for (int f = 0; f < doc->frameCount(); ++f) {
    const Rows& frameRows = bob && f % 2 == 1 ? lowered : rows;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const char key = charAt(frameRows, x, y);
        const Color c = keyColor(key);
        // The colour decides whether a pixel is drawn and the letter decides its layer, which is
        // why both are kept.
        if (!Rgba::isTransparent(c)) doc->buffer(f, layerForColorKey(key))->set(x, y, c);
      }
    }
  }
  return doc;
}

NewProjectSpec SampleSprites::knightSpec() {
  // The width and height set here match the 16 by 16 picture in knightRows.
  NewProjectSpec spec;
  spec.name = QStringLiteral("knight_idle");
  spec.kind = ProjectKind::animation;
  spec.width = 16;
  spec.height = 16;
  spec.palette = Palettes::sweetie16();
  spec.indexed = true;
  return spec;
}

std::shared_ptr<PixelDocument> SampleSprites::knightDocument() { return document(knightRows(), 4); }

std::shared_ptr<PixelDocument> SampleSprites::knightEditorDocument() { return layeredDocument(knightRows()); }

std::shared_ptr<PixelDocument> SampleSprites::potionEditorDocument() {
  return layeredDocument(potionRows(), false, 2);
}

std::shared_ptr<PixelDocument> SampleSprites::slimeVariantsDocument() {
  auto doc = layeredDocument(slimeRows(), true, 6);
  const Color l = keyColor('l');
  const Color g = keyColor('g');
  const Color t = keyColor('t');
  // The keys are the slime's three body colours, from light to dark. Its outline 'k' and highlight
  // 'w' have no entry in any of the three maps.
  doc->variants.emplace_back("Lửa", ColorMap{{l, 0xFFFFCD75}, {g, 0xFFEF7D57}, {t, 0xFFB13E53}});
  doc->variants.emplace_back("Băng", ColorMap{{l, 0xFF73EFF7}, {g, 0xFF41A6F6}, {t, 0xFF3B5DC9}});
  doc->variants.emplace_back("Đá", ColorMap{{l, 0xFF94B0C2}, {g, 0xFF566C86}, {t, 0xFF333C57}});
  return doc;
}

std::shared_ptr<PixelDocument> SampleSprites::knightAttackDocument() {
  auto doc = layeredDocument(knightRows());
  for (int f = 0; f < doc->frameCount(); ++f) {
    Frame& frame = *doc->frames[static_cast<std::size_t>(f)];
    frame.tag = "attack";
    FrameBoxes boxes;
    boxes.hurt.push_back(Box{4, 2, 9, 14});
    // Only frame 2 carries a hit box; the hurt box, pivot and hand anchor are the same in each
    // frame.
    if (f == 2) boxes.hit.push_back(Box{13, 6, 3, 6});
    boxes.pivot = PixelPoint{8, 15};
    boxes.anchors.set("hand", PixelPoint{14, 9});
    frame.boxes = boxes;
  }
  return doc;
}

std::shared_ptr<PixelDocument> SampleSprites::knightPartsDocument() { return knightParts(4, true); }

std::shared_ptr<PixelDocument> SampleSprites::knightTimelineDocument() {
  auto doc = knightParts(12, false);
  // Frames 0 to 3 are idle, 4 to 9 walk, and 10 and 11 attack, lasting 600, 600 and 320 ms. The
  // bound must match the frame count passed to knightParts, since frames are indexed directly.
  for (int f = 0; f < 12; ++f) {
    Frame& frame = *doc->frames[static_cast<std::size_t>(f)];
    if (f < 4) {
      frame.tag = "idle";
      frame.durationMs = 150;
    } else if (f < 10) {
      frame.tag = "walk";
      frame.durationMs = 100;
    } else {
      frame.tag = "attack";
      frame.durationMs = f == 10 ? 80 : 240;
    }
  }
  // Adds a pixel just above the sword's tip at (15, 7), in the last frame only. It names the layer
  // itself because partAt would assign row 6 to the head.
  doc->buffer(11, sword)->set(15, 6, keyColor('w'));
  return doc;
}

std::shared_ptr<PixelDocument> SampleSprites::knightWalkDocument() {
  // One frame is enough here, and the lowering flag would change nothing, since it acts on odd
  // frames only.
  auto doc = knightParts(1, false);
  History scratch;  // the sample starts with no undo steps; the preset's one step is dropped with it
  Motion::applyPreset(*doc, scratch, MotionPreset::walk, 1);
  return doc;
}

}  // namespace quorvel
