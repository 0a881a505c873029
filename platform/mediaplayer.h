// The media player: plays a sound file (mp3). Behind it is a back end: the toolkit's player in the
// program (a module beside the program, libvirelko_media.so, loaded when the first sound is
// opened), a recording fake in tests (tests never create a real player).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

// Plays one file at a time.
class MediaBackend {
 public:
  virtual ~MediaBackend() = default;
  // Prepares `path`; false with `error` set when it cannot be opened.
  virtual bool Open(const std::string& path, std::string& error) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Close() = 0;
};

using MediaBackendFactory = std::function<std::unique_ptr<MediaBackend>()>;
// Every player made after this uses back ends from `factory` (an empty one: the toolkit's player).
void SetMediaBackendFactory(MediaBackendFactory factory);

class TMediaPlayer : public TWinControl {
 public:
  TMediaPlayer(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  ~TMediaPlayer() override;

  const UnicodeString& FileName() const { return file_name_; }
  void SetFileName(const UnicodeString& name) { file_name_ = name; }
  // Opens FileName(); raises EMCIDeviceError at once when the file (or the player's module) cannot
  // be opened.
  void Open();
  // Plays from the start without waiting for the end; raises EMCIDeviceError when not open.
  void Play();
  void Stop();
  void Close();
  bool IsOpen() const { return open_; }
  bool AutoOpen() const { return auto_open_; }
  void SetAutoOpen(bool on) { auto_open_ = on; }

 private:
  std::unique_ptr<MediaBackend> backend_;
  UnicodeString file_name_;
  bool open_ = false;
  bool auto_open_ = false;
};

// The recording fake. Each call is recorded as "open <path>", "play <path>", "stop <path>",
// "close <path>"; opening fails (as the real player does) when the file cannot be read.
namespace fake_media {
// Makes every later player use the fake.
void Install();
const std::vector<std::string>& Calls();
// The monotonic clock's reading at each call of Calls(), in the same order.
const std::vector<int64_t>& CallTimes();
void ClearCalls();
}  // namespace fake_media
