#pragma once
#include <QString>
#include <functional>
#include <memory>

namespace ui {

// Plays one named sound file at a time without blocking the windows (the pending-request
// alert). open() loads the file; play() starts it from its beginning; stop() and close()
// end it. A player that cannot open a file reports it through onOpenFailed, also when the
// failure shows only after open() returned (a file that is not a sound).
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Whether the machine has an audio output to play on.
  virtual bool hasOutput() = 0;
  // Gives false when the file cannot be opened.
  virtual bool open(const QString& path) = 0;
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual void close() = 0;
  std::function<void()> onOpenFailed;
};

// The player of this machine (Qt Multimedia).
std::unique_ptr<SoundPlayer> makeSoundPlayer();

}  // namespace ui
