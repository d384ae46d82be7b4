#pragma once
// Where the view stands once the camera stops at a camera stop (a flag's `fixCameraPos`
// marker, a boss's marker), worked out from the level's camera and hero as the game moves
// them. The camera follows the hero to the right, keeping him at `moveCameraPosition.x` of
// the view's width, until the frame on which the stop sees him right of its x; the view then
// keeps its place from the frame before. So its left edge ends at the hero's x on that last
// followed frame, less that share of the width. That x is the stop's at most when the stop
// looks after the hero has moved, and less than one frame's run beyond it when it looks
// before (it comes before the hero in the map), so the edges given are the furthest the view
// can reach. Needs a LevelSession.
#include <string>

namespace leapling::tools {

class LevelSession;

class CameraStopView {
 public:
  // Throws std::logic_error when the hero no longer lists the fields the camera follows him by.
  explicit CameraStopView(LevelSession& session);

  float width() const { return width_; }  // units
  // The furthest right the view's left and right edges lie once the camera stops for a
  // stop at `stopX` (units); a stop inside the first view leaves the view at the start.
  float LeftEdge(float stopX) const;
  float RightEdge(float stopX) const { return LeftEdge(stopX) + width_; }

 private:
  float startLeft_ = 0, width_ = 0;
  float follow_ = 0;    // units from the view's left edge to the hero while it follows him
  float frameRun_ = 0;  // units: the furthest the hero runs in a frame
};

}  // namespace leapling::tools
