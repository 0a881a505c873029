/*
 * Drives sound playback through a replaceable back end that a player gets on its first Open and
 * keeps from then on. The back end comes from the installed factory, or, when none is installed,
 * from a module loaded at run time. Open must succeed before Play or Stop, which raise otherwise.
 * The recording fake keeps its calls and their times in process-wide lists, shared by all fake
 * back ends.
 */
#include "platform/mediaplayer.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QFile>
#include <QToolButton>

#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/qt_bridge.h"

namespace {

bool readable(const std::string& path) {
  QFile f(PathToQ(path));
  return f.open(QIODevice::ReadOnly);
}

// The file of the toolkit's player (platform/media_qt.cpp), beside the program.
constexpr const char* kQtMediaModule = "libvirelko_media.so";

std::string program_folder() {
  // readlink writes no terminating zero, so the string below is built from the returned length.
  // "/opt/app/prog" gives "/opt/app"; a failed read gives the current folder.
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  const std::string exe(path, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

// The toolkit's player, from its module beside the program (or, for the programs of the build's
// checks, in the build folder); nullptr with `error` set when the module cannot be loaded. The
// module stays loaded for the life of the process.
std::unique_ptr<MediaBackend> qt_backend(std::string& error) {
  using Make = MediaBackend* (*)();
  // The first folder whose module loads and has the maker function wins. A failure only overwrites
  // `error`, so after two failures the caller sees the reason from the second folder.
  for (const std::string& folder : {program_folder(), std::string(VIRELKO_MEDIA_MODULE_DIR)}) {
    const std::string module = folder + "/" + kQtMediaModule;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = dlerror();
      error = "the sound player " + module + " cannot be loaded" + (why ? std::string(": ") + why : std::string());
      continue;
    }
    if (auto make = reinterpret_cast<Make>(dlsym(handle, "virelko_make_qt_media_backend"))) {
      return std::unique_ptr<MediaBackend>(make());
    }
    error = "the sound player " + module + " is damaged";
  }
  return nullptr;
}

MediaBackendFactory& factory() {
  // Built on first use, so a factory can be set even during static initialisation.
  static MediaBackendFactory f;
  return f;
}

std::vector<int64_t>& fake_call_times() {
  static std::vector<int64_t> times;
  return times;
}

// A fake call recorded with the monotonic time it was made at.
class FakeCalls {
 public:
  // Calls and times grow and are cleared together, which keeps index i of one list matching index
  // i of the other.
  void push_back(std::string call) {
    calls.push_back(std::move(call));
    fake_call_times().push_back(MonotonicMilliseconds());
  }
  void clear() {
    calls.clear();
    fake_call_times().clear();
  }
  std::vector<std::string> calls;
};

FakeCalls& fake_calls() {
  static FakeCalls calls;
  return calls;
}

// The fake: records each call, opens only readable files, makes no sound.
class FakeMediaBackend : public MediaBackend {
 public:
  bool Open(const std::string& path, std::string& error) override {
    // Recorded before the check, so a failed opening appears among the calls too.
    fake_calls().push_back("open " + path);
    path_ = path;
    if (!readable(path)) {
      error = "Cannot open " + path;
      return false;
    }
    return true;
  }
  void Play() override { fake_calls().push_back("play " + path_); }
  void Stop() override { fake_calls().push_back("stop " + path_); }
  void Close() override { fake_calls().push_back("close " + path_); }

 private:
  std::string path_;
};

}  // namespace

void SetMediaBackendFactory(MediaBackendFactory f) { factory() = std::move(f); }

TMediaPlayer::TMediaPlayer(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name) {
  auto* play = new QToolButton(ParentContainer());
  play->setText(QStringLiteral("\u25B6"));
  AttachWidget(play);
  QObject::connect(play, &QToolButton::clicked, play, [this] {
    Application->Dispatch([this] {
      if (!open_) Open();
      Play();
    });
  });
  SetBounds(0, 0, 29, 30);
}

TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::Open() {
  std::string error;
  // Cleared first, so a throw below leaves the player not open even if an earlier file was.
  open_ = false;
  // The factory is consulted only here, while there is no back end yet; a failed opening keeps the
  // back end for the next try.
  if (!backend_) backend_ = factory() ? factory()() : qt_backend(error);
  if (!backend_ || !backend_->Open(UnicodeToUtf8(file_name_), error)) {
    throw EMCIDeviceError(u"The specified file cannot be opened: " + file_name_ + u" (" + Utf8ToUnicode(error) + u")");
  }
  open_ = true;
}

void TMediaPlayer::Play() {
  if (!open_) throw EMCIDeviceError(u"The device is not open.");
  backend_->Play();
}

void TMediaPlayer::Stop() {
  if (!open_) throw EMCIDeviceError(u"The device is not open.");
  backend_->Stop();
}

void TMediaPlayer::Close() {
  // Unlike Play and Stop, closing a player that is not open does nothing.
  if (!backend_ || !open_) return;
  backend_->Close();
  open_ = false;
}

namespace fake_media {
void Install() {
  SetMediaBackendFactory([] { return std::make_unique<FakeMediaBackend>(); });
}
// A reference to the live list: later calls show up in it and ClearCalls empties it.
const std::vector<std::string>& Calls() { return fake_calls().calls; }
const std::vector<int64_t>& CallTimes() { return fake_call_times(); }
void ClearCalls() { fake_calls().clear(); }
}  // namespace fake_media
