#pragma once
// A sound decoded into memory in the device's output format, ready to play any number
// of times at once. Clips are made and owned by AudioClipCache; game code names them
// with AudioClipRef and never holds one past the closing of the device.
#include <string>

struct Mix_Chunk;

namespace lp {

class AudioClip {
 public:
  // Takes ownership of `chunk` (not null); the device must be open.
  AudioClip(std::string name, std::string path, Mix_Chunk* chunk);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The name it was asked for, e.g. "playerJumps".
  const std::string& name() const { return name_; }
  // The file it came from.
  const std::string& path() const { return path_; }
  // Playing time in seconds at the device's rate.
  double durationSeconds() const { return durationSeconds_; }

  Mix_Chunk* chunk() const { return chunk_; }

 private:
  std::string name_;
  std::string path_;
  Mix_Chunk* chunk_;
  double durationSeconds_ = 0;
};

}  // namespace lp
