/*
 * Keeps the last name with its id; the initial empty name already matches kNoSprite.
 */
#include "platform/render/SpriteHandle.h"

#include "platform/render/SpriteCatalog.h"

namespace lp {

int SpriteHandle::Resolve(const std::string& name) {
  if (name != name_) {
    name_ = name;
    id_ = SpriteCatalog::Instance().Find(name);
  }
  return id_;
}

}  // namespace lp
