// Stands in for the game library until game sources exist.
#include "platform/app/GameEntry.h"

namespace lp {
GameHooks RegisterGame() { return {}; }
}  // namespace lp
