#pragma once
// Remembers the catalog id of a sprite name so that a component drawing every frame
// looks its sprite up only when the name changes (animations swap it freely).
#include <string>

namespace lp {

class SpriteHandle {
 public:
  // The SpriteCatalog id of `name`, or kNoSprite for an empty name.
  int Resolve(const std::string& name);

 private:
  std::string name_;
  int id_ = -1;
};

}  // namespace lp
