#pragma once
#include <stdexcept>
#include <string>

namespace synth {

// A mistake in a source file; the message reads "FILE:LINE: what is wrong".
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& path, int line, const std::string& message)
      : std::runtime_error(path + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace synth
