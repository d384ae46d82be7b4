#include "platform/render/TextureAtlas.h"

#include <algorithm>

namespace lp {

namespace {

const Uint32* Row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

// The smallest box holding every pixel that is not fully transparent; 1x1 for none.
SDL_Rect VisibleBox(const SDL_Surface* argb) {
  int left = argb->w, right = -1, top = argb->h, bottom = -1;
  for (int y = 0; y < argb->h; ++y) {
    const Uint32* row = Row(argb, y);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) == 0u) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, 1, 1};
  return {left, top, right - left + 1, bottom - top + 1};
}

bool FullyOpaque(const SDL_Surface* argb, const SDL_Rect& box) {
  for (int y = box.y; y < box.y + box.h; ++y) {
    const Uint32* row = Row(argb, y);
    for (int x = box.x; x < box.x + box.w; ++x)
      if ((row[x] >> 24) != 0xFFu) return false;
  }
  return true;
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageSize) : renderer_(renderer), pageSize_(pageSize) {}

TextureAtlas::~TextureAtlas() { Clear(); }

void TextureAtlas::Clear() {
  for (Page& p : pages_) SDL_DestroyTexture(p.texture);
  pages_.clear();
}

bool TextureAtlas::Place(Page& page, int w, int h, SDL_Rect* out) {
  if (page.cursorX + w > page.width) {
    page.shelfY += page.shelfHeight + kPadding;
    page.shelfHeight = 0;
    page.cursorX = 0;
  }
  if (page.cursorX + w > page.width || page.shelfY + h > page.height) return false;
  *out = {page.cursorX, page.shelfY, w, h};
  page.cursorX += w + kPadding;
  page.shelfHeight = std::max(page.shelfHeight, h);
  return true;
}

TextureAtlas::Page* TextureAtlas::NewPage(int w, int h) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // A fresh texture may hold garbage; each picture clears the padding around it when it
  // is stored, which is all that filtering ever reads besides the picture.
  pages_.push_back({texture, w, h});
  return &pages_.back();
}

TextureAtlas::Page* TextureAtlas::PageFor(int w, int h, SDL_Rect* rect) {
  // A picture that would fill much of a page (a background strip) is its own texture:
  // a page is cleared when it is made, and would be cleared mostly for nothing.
  if (w > pageSize_ / 2 || h > pageSize_ / 2) {
    Page* page = NewPage(w, h);
    return page && Place(*page, w, h, rect) ? page : nullptr;
  }
  for (Page& p : pages_)
    if (p.width == pageSize_ && Place(p, w, h, rect)) return &p;
  Page* page = NewPage(pageSize_, pageSize_);
  return page && Place(*page, w, h, rect) ? page : nullptr;
}

void TextureAtlas::Upload(const Page& page, const SDL_Rect& rect, const SDL_Surface* argb, const SDL_Rect& box) {
  const Uint8* first = reinterpret_cast<const Uint8*>(Row(argb, box.y) + box.x);
  SDL_UpdateTexture(page.texture, &rect, first, argb->pitch);
  // Then the frame of padding around it, clipped to the page: above, below, left, right.
  int left = std::max(0, rect.x - kPadding), right = std::min(page.width, rect.x + rect.w + kPadding);
  int top = std::max(0, rect.y - kPadding), bottom = std::min(page.height, rect.y + rect.h + kPadding);
  const SDL_Rect frame[] = {{left, top, right - left, rect.y - top},
                            {left, rect.y + rect.h, right - left, bottom - rect.y - rect.h},
                            {left, rect.y, rect.x - left, rect.h},
                            {rect.x + rect.w, rect.y, right - rect.x - rect.w, rect.h}};
  std::vector<Uint32> clear(static_cast<size_t>(std::max(right - left, rect.h) * kPadding), 0u);
  for (const SDL_Rect& band : frame) {
    if (band.w <= 0 || band.h <= 0) continue;
    SDL_UpdateTexture(page.texture, &band, clear.data(), band.w * 4);
  }
}

namespace {
enum class Cover { Empty, Opaque, Mixed };

// Whether the pieces cover all of `rect` (none of it left out as empty).
bool CoveredWhole(const std::vector<AtlasPiece>& pieces, const SDL_Rect& rect) {
  long area = 0;
  for (const AtlasPiece& p : pieces) area += static_cast<long>(p.rect.w) * p.rect.h;
  return area == static_cast<long>(rect.w) * rect.h;
}

Cover CoverOf(const SDL_Surface* argb, const SDL_Rect& cell) {
  bool anyVisible = false, allOpaque = true;
  for (int y = cell.y; y < cell.y + cell.h; ++y) {
    const Uint32* row = Row(argb, y);
    for (int x = cell.x; x < cell.x + cell.w; ++x) {
      Uint32 alpha = row[x] >> 24;
      anyVisible = anyVisible || alpha != 0u;
      allOpaque = allOpaque && alpha == 0xFFu;
    }
  }
  return allOpaque ? Cover::Opaque : anyVisible ? Cover::Mixed : Cover::Empty;
}
}  // namespace

std::vector<AtlasPiece> TextureAtlas::PiecesOf(const SDL_Surface* argb, const SDL_Rect& box, const SDL_Rect& rect) {
  std::vector<AtlasPiece> pieces;
  // Small pictures gain nothing from being cut.
  if (box.w < 2 * kPieceSize || box.h < 2 * kPieceSize) return pieces;
  bool cutsSomething = false;
  for (int top = 0; top < box.h; top += kPieceSize) {
    int h = std::min(kPieceSize, box.h - top);
    // Cells of a band with the same cover are one piece.
    int runStart = 0;
    Cover runCover = Cover::Empty;
    auto close = [&](int end) {
      if (end > runStart && runCover != Cover::Empty)
        pieces.push_back({{rect.x + runStart, rect.y + top, end - runStart, h}, runCover == Cover::Opaque});
    };
    for (int left = 0; left < box.w; left += kPieceSize) {
      int w = std::min(kPieceSize, box.w - left);
      Cover cover = CoverOf(argb, {box.x + left, box.y + top, w, h});
      cutsSomething = cutsSomething || cover != Cover::Mixed;
      if (left == 0 || cover != runCover) {
        close(left);
        runStart = left;
        runCover = cover;
      }
    }
    close(box.w);
  }
  if (!cutsSomething) pieces.clear();
  return pieces;
}

AtlasSlot TextureAtlas::Add(SDL_Surface* picture) {
  if (!picture || picture->w <= 0 || picture->h <= 0) return {};
  // Pictures come as ARGB8888 from the sprite atlas; others are converted first.
  bool converted = picture->format->format != SDL_PIXELFORMAT_ARGB8888;
  SDL_Surface* argb = converted ? SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0) : picture;
  if (!argb) return {};
  bool locked = SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) == 0;
  SDL_Rect box = VisibleBox(argb);
  SDL_Rect rect{};
  AtlasSlot slot;
  if (Page* page = PageFor(box.w, box.h, &rect)) {
    Upload(*page, rect, argb, box);
    slot = {page->texture, rect, argb->w, argb->h, {box.x, box.y}, false, PiecesOf(argb, box, rect)};
    // Pieces that are all opaque say so without another look at every pixel.
    bool cut = !slot.pieces.empty();
    slot.opaque = cut ? std::all_of(slot.pieces.begin(), slot.pieces.end(), [](const AtlasPiece& p) { return p.opaque; }) &&
                            CoveredWhole(slot.pieces, rect)
                      : FullyOpaque(argb, box);
  }
  if (locked) SDL_UnlockSurface(argb);
  if (converted) SDL_FreeSurface(argb);
  return slot;
}

}  // namespace lp
