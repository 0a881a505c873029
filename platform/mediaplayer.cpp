#include "platform/mediaplayer.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QFile>
#include <QToolButton>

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
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  const std::string exe(path, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

// The toolkit's player, from its module; nullptr with `error` set when the module cannot be loaded.
// The module stays loaded for the life of the process.
std::unique_ptr<MediaBackend> qt_backend(std::string& error) {
  const std::string module = program_folder() + "/" + kQtMediaModule;
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  using Make = MediaBackend* (*)();
  auto make = handle ? reinterpret_cast<Make>(dlsym(handle, "virelko_make_qt_media_backend")) : nullptr;
  if (make == nullptr) {
    const char* why = dlerror();
    error = "the sound player " + module + " cannot be loaded" + (why ? std::string(": ") + why : std::string());
    return nullptr;
  }
  return std::unique_ptr<MediaBackend>(make());
}

MediaBackendFactory& factory() {
  static MediaBackendFactory f;
  return f;
}

std::vector<std::string>& fake_calls() {
  static std::vector<std::string> calls;
  return calls;
}

// The fake: records each call, opens only readable files, makes no sound.
class FakeMediaBackend : public MediaBackend {
 public:
  bool Open(const std::string& path, std::string& error) override {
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
  auto* play = new QToolButton;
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
  open_ = false;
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
  if (!backend_ || !open_) return;
  backend_->Close();
  open_ = false;
}

namespace fake_media {
void Install() {
  SetMediaBackendFactory([] { return std::make_unique<FakeMediaBackend>(); });
}
const std::vector<std::string>& Calls() { return fake_calls(); }
void ClearCalls() { fake_calls().clear(); }
}  // namespace fake_media
