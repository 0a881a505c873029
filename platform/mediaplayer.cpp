#include "platform/mediaplayer.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QToolButton>
#include <QUrl>

#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/qt_bridge.h"

namespace {

bool readable(const std::string& path) {
  QFile f(PathToQ(path));
  return f.open(QIODevice::ReadOnly);
}

// The toolkit's player. It is made only when a file is opened, never by the mere control.
class QtMediaBackend : public MediaBackend {
 public:
  bool Open(const std::string& path, std::string& error) override {
    if (!readable(path)) {
      error = "Cannot open " + path;
      return false;
    }
    if (!player_) {
      player_ = std::make_unique<QMediaPlayer>();
      output_ = std::make_unique<QAudioOutput>();
      player_->setAudioOutput(output_.get());
    }
    player_->setSource(QUrl::fromLocalFile(PathToQ(path)));
    if (player_->error() != QMediaPlayer::NoError) {
      error = player_->errorString().toStdString();
      return false;
    }
    return true;
  }
  void Play() override {
    if (!player_) return;
    player_->setPosition(0);
    player_->play();
  }
  void Stop() override {
    if (player_) player_->stop();
  }
  void Close() override {
    if (player_) player_->setSource(QUrl());
  }

 private:
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
};

MediaBackendFactory& factory() {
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
  if (!backend_) backend_ = factory() ? factory()() : std::make_unique<QtMediaBackend>();
  std::string error;
  open_ = false;
  if (!backend_->Open(UnicodeToUtf8(file_name_), error)) {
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
const std::vector<std::string>& Calls() { return fake_calls().calls; }
const std::vector<int64_t>& CallTimes() { return fake_call_times(); }
void ClearCalls() { fake_calls().clear(); }
}  // namespace fake_media
