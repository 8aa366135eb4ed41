#pragma once
// One frame of the platformer preview: a camera window onto the game's level with a banded sky, optional
// parallax hills, the tiles drawn from rectangles in "Sweetie 16" colours (coins, liquids and the flag
// animated by a phase counter), the player's sprite, and optionally the collision box and a tile grid.
// Everything is an axis-aligned filled rectangle in level pixels, scaled by the zoom with anti-aliasing
// off, so the picture stays crisp pixel art. It visits only the cells the camera touches (one column and
// one row of margin), draws the hills as one 1-pixel column per screen column, and allocates nothing of
// its own: every colour is a constant and every fill goes straight to the paint engine.

class QPainter;

namespace quorvel {

class Platformer;
class PixelBuffer;

class GamePainter {
 public:
  GamePainter() = delete;

  static constexpr int kTile = 16;

  // What one frame is painted from; the painter keeps nothing between frames.
  struct Frame {
    const Platformer* game = nullptr;
    const PixelBuffer* sprite = nullptr;  // the player's picture, normally 16 x 16
    int zoom = 3;                         // screen pixels per level pixel
    int viewW = 253;                      // level pixels across the screen
    int viewH = 116;                      // level pixels down the screen
    int phase = 0;                        // ticker milliseconds / 160
    bool showHitbox = false;
    bool grid = false;
    bool parallax = true;
  };

  // The top-left level pixel the screen shows: x follows the player's middle and stops at the level's
  // sides; y follows the player and stops at the top and bottom, or centres a level shorter than the view
  // (its odd pixel going below).
  struct Camera {
    int x = 0;
    int y = 0;
  };
  static Camera cameraFor(const Platformer& game, int viewW, int viewH);

  // Paints the frame into (0, 0) .. (viewW x zoom, viewH x zoom) of the painter, leaving its state as it
  // was. Nothing happens without a game or a sprite.
  static void paint(QPainter& painter, const Frame& frame);

  // The fixed speck of a ground cell: ((73a + 151b + 37s + 11) x 0x9E3779B1) mod 2^32, negative
  // coordinates wrapping.
  static unsigned speckHash(int a, int b, int salt);
};

}  // namespace quorvel
