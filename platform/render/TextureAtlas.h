#pragma once
// Pictures packed into a few large textures of one renderer, shelf by shelf, so that
// thousands of sprites and glyphs draw from a handful of textures. Fully transparent
// edges are cut off when a picture is stored: nothing is drawn for them, which keeps
// wide strips of scenery with empty skies cheap to draw.
#include <SDL.h>

#include <vector>

namespace lp {

// A part of a stored picture that holds pixels: either all fully opaque, which may be
// copied without blending, or not.
struct AtlasPiece {
  SDL_Rect rect{};  // in the texture, pixels
  bool opaque = false;
};

struct AtlasSlot {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{};          // the stored part in the texture, pixels
  int fullWidth = 0;        // the whole picture before its transparent edges were cut
  int fullHeight = 0;
  SDL_Point trim{0, 0};     // where the stored part starts in the whole picture
  bool opaque = false;      // every stored pixel is fully opaque: it may be copied without blending
  // For a large picture with fully transparent or fully opaque areas inside it (a strip
  // of hills under an empty sky): the parts with pixels, in bands of kPieceSize rows,
  // so that a copy of it at its size skips the empty parts and blends only where it
  // must. Empty when the picture is drawn whole.
  std::vector<AtlasPiece> pieces;
};

class TextureAtlas {
 public:
  // Pages are `pageSize` pixels square; a picture larger than half a page either way gets
  // a texture of its own.
  TextureAtlas(SDL_Renderer* renderer, int pageSize);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Copies `picture` (any pixel format) into a free place, without its transparent
  // edges; an empty slot on failure.
  AtlasSlot Add(SDL_Surface* picture);
  // Forgets every picture (after a change of scale).
  void Clear();
  // The size of the pages made from now on.
  void SetPageSize(int pageSize) { pageSize_ = pageSize; }
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    SDL_Texture* texture;
    int width, height;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
  };
  static constexpr int kPadding = 2;  // keeps filtering from picking up the neighbours
 public:
  static constexpr int kPieceSize = 64;  // pixels
  // The pieces of the `box` of `argb` stored at `rect` (see AtlasSlot::pieces).
  static std::vector<AtlasPiece> PiecesOf(const SDL_Surface* argb, const SDL_Rect& box, const SDL_Rect& rect);

 private:
  bool Place(Page& page, int w, int h, SDL_Rect* out);
  // Copies the `box` of `argb` to `rect` of the page, with its padding cleared around it.
  static void Upload(const Page& page, const SDL_Rect& rect, const SDL_Surface* argb, const SDL_Rect& box);
  Page* NewPage(int w, int h);
  Page* PageFor(int w, int h, SDL_Rect* rect);

  SDL_Renderer* renderer_;
  int pageSize_;
  std::vector<Page> pages_;
};

}  // namespace lp
