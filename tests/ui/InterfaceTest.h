#pragma once
// A fixture with a world, a screen canvas and helpers that add interface elements and
// a recorder whose registered method logs what buttons call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/ScreenMetrics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UISystem.h"

namespace lp::testing {

// Appends its argument to the log of the test that made it.
class Recorder : public Component {
  LP_COMPONENT(Recorder)

 public:
  void Log(const std::string& entry) { log.push_back(entry); }
  std::vector<std::string> log;
};

// A box on the screen, y down, in virtual pixels.
struct ScreenBox {
  float left, top, right, bottom;
};

// The box a node covers on the screen.
ScreenBox BoxOf(const UINode& node);

class InterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  GameObject* AddElement(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);
  // A button whose press, release and click log "press NAME", "release NAME", "click NAME".
  Button* AddButton(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr);
  const UINode* NodeOf(const std::string& name);
  UISystem& ui() { return world_->System<UISystem>(); }
  void Pointer(PointerEvent::Type type, int64_t id, Vector2 at) { ui().HandlePointer({type, id, at}); }
  void Tap(int64_t id, Vector2 at) {
    Pointer(PointerEvent::Type::Down, id, at);
    Pointer(PointerEvent::Type::Up, id, at);
  }
  std::vector<std::string>& log() { return recorder_->log; }

  std::unique_ptr<World> world_;
  GameObject* canvas_ = nullptr;
  Recorder* recorder_ = nullptr;
  std::vector<UINode> nodes_;
};

}  // namespace lp::testing
