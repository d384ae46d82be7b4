#pragma once
// Text from a file, made safe to print in a message: control characters (a terminal's
// escape sequences among them), C1 controls and bytes that are not UTF-8 become \xNN
// (tab, line feed and carriage return become \t, \n and \r), so a broken or hostile
// file can neither forge lines of output nor drive the player's terminal.
#include <string>
#include <string_view>

namespace lp {

std::string Printable(std::string_view text);

}  // namespace lp
