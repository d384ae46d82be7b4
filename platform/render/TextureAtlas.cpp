#include "platform/render/TextureAtlas.h"

#include <algorithm>

namespace lp {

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
  // A fresh texture holds garbage; clear it so that padding stays transparent.
  std::vector<Uint32> clear(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
  SDL_UpdateTexture(texture, nullptr, clear.data(), w * 4);
  pages_.push_back({texture, w, h});
  return &pages_.back();
}

AtlasSlot TextureAtlas::Add(SDL_Surface* picture) {
  if (!picture || picture->w <= 0 || picture->h <= 0) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return {};
  int w = argb->w, h = argb->h;
  SDL_Rect rect{};
  Page* page = nullptr;
  if (w > pageSize_ || h > pageSize_) {
    page = NewPage(w, h);
    if (page) Place(*page, w, h, &rect);
  } else {
    for (Page& p : pages_)
      if (p.width == pageSize_ && Place(p, w, h, &rect)) {
        page = &p;
        break;
      }
    if (!page) {
      page = NewPage(pageSize_, pageSize_);
      if (page) Place(*page, w, h, &rect);
    }
  }
  AtlasSlot slot;
  if (page) {
    SDL_UpdateTexture(page->texture, &rect, argb->pixels, argb->pitch);
    slot = {page->texture, rect};
  }
  SDL_FreeSurface(argb);
  return slot;
}

}  // namespace lp
