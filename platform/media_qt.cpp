// The toolkit's sound player behind TMediaPlayer. It is a module of its own, loaded only when the
// program opens its first sound: the toolkit's multimedia libraries (and the sound and network
// libraries they bring) then cost the program's start-up nothing.
#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QUrl>
#include <memory>

#include "platform/mediaplayer.h"

namespace {

QString to_q(const std::string& path) {
  return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

class QtMediaBackend : public MediaBackend {
 public:
  bool Open(const std::string& path, std::string& error) override {
    if (!QFile(to_q(path)).open(QIODevice::ReadOnly)) {
      error = "Cannot open " + path;
      return false;
    }
    if (!player_) {
      player_ = std::make_unique<QMediaPlayer>();
      output_ = std::make_unique<QAudioOutput>();
      player_->setAudioOutput(output_.get());
    }
    player_->setSource(QUrl::fromLocalFile(to_q(path)));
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

}  // namespace

extern "C" MediaBackend* virelko_make_qt_media_backend() { return new QtMediaBackend; }
