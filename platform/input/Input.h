#pragma once
// Keyboard, logical actions and pointer input of the current frame.
//
// Everything that produces input feeds one path: the keyboard, a gamepad, on-screen
// buttons and input scripts all end up as key changes (through the logical actions) or
// as pointer events here. The program clears the frame's edges with BeginFrame, feeds
// the frame's events, then steps the world; game code reads the result.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace lp {

enum class Key { Escape, Left, Right, Up, Down, Space, Z, A, Enter, F11, Count };

// The logical inputs; each is bound to one key. Up, Down and Confirm (Enter) move and
// press the interface's focus; the arrows and jump do too while a screen shows buttons.
enum class Action { Left, Right, Jump, Shoot, Back, Screenshot, Up, Down, Confirm, Count };

const char* ActionName(Action a);                              // "left", "right", "jump", ...
std::optional<Action> ActionFromName(const std::string& name);
Key KeyFor(Action a);

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Down;
  int64_t pointerId = 0;  // the mouse is 0; touches have their own ids
  Vector2 position;       // virtual pixels, origin top left
};

// Something that happened to the input, as recorded by --record.
struct InputEvent {
  enum class Type { Press, Release, Click };
  Type type = Type::Press;
  Action action = Action::Left;  // for Press and Release
  std::string objectName;        // for Click: the scene object whose button was clicked
};

class InputState {
 public:
  // Starts a new frame: keys that went down or up last frame no longer count as such.
  void BeginFrame();
  void SetKey(Key key, bool down);
  void Press(Action a) { SetKey(KeyFor(a), true); }
  void Release(Action a) { SetKey(KeyFor(a), false); }
  // All keys up (focus lost); each held key reports going up.
  void ReleaseAll();

  bool GetKey(Key key) const { return held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return wentDown_[Index(key)]; }
  bool GetKeyUp(Key key) const { return wentUp_[Index(key)]; }
  // The interface took this frame's press of `key`: game code no longer sees it go down.
  void ConsumeKeyDown(Key key) { wentDown_[Index(key)] = false; }
  // While blocked (a full-screen video shows) game code sees every key up and no edges;
  // the engine's own readers of this state still see the keys.
  void SetGameInputBlocked(bool blocked) { gameInputBlocked_ = blocked; }
  bool gameInputBlocked() const { return gameInputBlocked_; }

  void PushPointer(const PointerEvent& e) { pointerEvents_.push_back(e); }
  // The interface takes the frame's pointer events once.
  std::vector<PointerEvent> TakePointerEvents();
  // A click on the button of the named scene object (from an input script).
  void QueueClick(const std::string& objectName);
  std::vector<std::string> TakeClicks();

  // Sees every logical press and release and every click as it is fed (for recording).
  void SetObserver(std::function<void(const InputEvent&)> observer) { observer_ = std::move(observer); }
  void NotifyClicked(const std::string& objectName);

 private:
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  bool held_[kKeys] = {};
  bool wentDown_[kKeys] = {};
  bool wentUp_[kKeys] = {};
  bool gameInputBlocked_ = false;
  std::vector<PointerEvent> pointerEvents_;
  std::vector<std::string> clicks_;
  std::function<void(const InputEvent&)> observer_;
};

// The program's input, for game code: nothing while game input is blocked.
struct Input {
  static InputState& State();
  static bool GetKey(Key key) { return !State().gameInputBlocked() && State().GetKey(key); }
  static bool GetKeyDown(Key key) { return !State().gameInputBlocked() && State().GetKeyDown(key); }
  static bool GetKeyUp(Key key) { return !State().gameInputBlocked() && State().GetKeyUp(key); }
};

}  // namespace lp
