#pragma once
// What an add-on button shows and what buying it does.
namespace leapling {

class AddOnOption;

class AddOnRules {
 public:
  // Whether the option's add-on is already in effect or waiting for play to resume.
  static bool InEffect(const AddOnOption& option);
  // Refreshes `already`, the price and the button's picture.
  static void Show(AddOnOption& option);
  // A press: nothing when in effect; the gems panel when the gems are too few;
  // otherwise pays and marks the add-on on the level (and stores the big form at once).
  static void Buy(AddOnOption& option);
};

}  // namespace leapling
