/*
 * Implements the sound player with Qt Multimedia. open() checks that the file can be read, then
 * points a media player, made on first use, at it. play, stop and close do nothing until that
 * player exists; close clears its source. Errors that surface only while loading or playing arrive
 * later through the player's errorOccurred signal and call onOpenFailed.
 */
#include "platform/ui/AlertSound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace ui {
namespace {

class QtSoundPlayer : public SoundPlayer {
 public:
  bool hasOutput() override {
    // The device list is read once and cached, so an output plugged in later is not seen.
    if (!checked_) {
      available_ = !QMediaDevices::audioOutputs().isEmpty();
      checked_ = true;
    }
    return available_;
  }

  bool open(const QString& path) override {
    QFile f(path);
    // Only readability is checked here; a file that is not a sound fails later, through
    // errorOccurred.
    if (!f.open(QIODevice::ReadOnly)) return false;
    ensurePlayer();
    player_->setSource(QUrl::fromLocalFile(path));
    return true;
  }

  void play() override {
    if (player_) player_->play();
  }
  void stop() override {
    if (player_) player_->stop();
  }
  void close() override {
    if (player_) player_->setSource(QUrl());
  }

 private:
  // The media objects are made on the first alert only: a workstation without pending
  // requests never loads the media back end.
  void ensurePlayer() {
    if (player_) return;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                     [this](QMediaPlayer::Error e, const QString&) {
                       if (e != QMediaPlayer::NoError && onOpenFailed) onOpenFailed();
                     });
  }

  bool checked_ = false;
  bool available_ = false;
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace

std::unique_ptr<SoundPlayer> makeSoundPlayer() { return std::make_unique<QtSoundPlayer>(); }

}  // namespace ui
