// The sound output on SDL_mixer: one channel per player, the device opened once, lazily.
#include "toolkit/media/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>
#include <string_view>

#ifdef __linux__
#include <dlfcn.h>
#endif

#include "toolkit/base/Diagnostics.h"
#include "toolkit/media/WaveClip.h"

namespace pb {

namespace {

constexpr int kBufferFrames = 512;  // about 23 ms: low latency for the click

#ifdef __linux__
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library writes several lines of its own to standard error when the machine has no
// sound card; the warning this output gives already says so, once. SDL loads the library
// itself, so its error handler is reached through the loaded copy.
void QuietAlsa() {
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::string_view(driver) != "alsa") return;
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&IgnoreAlsaError);
  dlclose(alsa);  // SDL still holds it
}
#else
void QuietAlsa() {}
#endif

}  // namespace

struct AudioDevice::Impl {
  enum class State { Closed, Open, Failed };

  Options options;
  State state = State::Closed;
  int players = 0;  // channels handed out

  ~Impl() {
    if (state != State::Open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The system's reason may name the driver that SDL_AUDIODRIVER gave: shown made printable.
  void Warn(const std::string& text) const {
    if (options.Warn)
      options.Warn(PrintableText(text));
    else
      std::cerr << "pixbrook: " << PrintableText(text) << "\n";
  }

  // Opens the output on the first call; after a failure, never tries again.
  bool Ready() {
    if (state == State::Closed) state = Open() ? State::Open : State::Failed;
    return state == State::Open;
  }

  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Warn(std::string("no sound output, sounds are off: ") + SDL_GetError());
      return false;
    }
    QuietAlsa();
    // No format changes allowed: SDL converts for the hardware, so the clips load as they are.
    if (Mix_OpenAudioDevice(WaveClip::kRate, AUDIO_S16SYS, WaveClip::kChannels, kBufferFrames,
                            nullptr, 0) != 0) {
      Warn(std::string("no sound output, sounds are off: ") + Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(players);
    return true;
  }
};

namespace {

class MixerPlayer : public AudioPlayer {
 public:
  MixerPlayer(std::shared_ptr<AudioDevice::Impl> device, int channel, WaveClip clip, bool loaded)
      : device_(std::move(device)), channel_(channel), clip_(std::move(clip)), loaded_(loaded) {}

  ~MixerPlayer() override {
    if (!chunk_) return;
    Mix_HaltChannel(channel_);
    Mix_FreeChunk(chunk_);
  }

  PlayResult Play() override {
    if (!loaded_) return PlayResult::NoClip;
    if (Playing()) return PlayResult::StillPlaying;
    if (!device_->Ready()) return PlayResult::NoDevice;
    if (!chunk_) {
      chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip_.Samples.data()),
                                 Uint32(clip_.Samples.size() * sizeof(std::int16_t)));
      if (!chunk_) return PlayResult::DeviceError;
    }
    if (channel_ >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel_ + 1);
    // The mixer may still hold the last few milliseconds of the previous play.
    if (Mix_Playing(channel_)) Mix_HaltChannel(channel_);
    if (Mix_PlayChannel(channel_, chunk_, 0) < 0) return PlayResult::DeviceError;
    startedAt_ = device_->options.Clock();
    started_ = true;
    return PlayResult::Started;
  }

  // By the clock rather than the mixer, whose view runs a buffer ahead of the speakers and
  // stops when an output disappears.
  bool Playing() const override {
    return started_ && device_->options.Clock() < startedAt_ + clip_.DurationMs();
  }

 private:
  std::shared_ptr<AudioDevice::Impl> device_;
  int channel_;
  WaveClip clip_;
  bool loaded_;
  Mix_Chunk* chunk_ = nullptr;
  bool started_ = false;
  std::int64_t startedAt_ = 0;
};

}  // namespace

AudioDevice::AudioDevice() : AudioDevice(Options{}) {}

AudioDevice::AudioDevice(Options options) : impl_(std::make_shared<Impl>()) {
  impl_->options = std::move(options);
}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioPlayer> AudioDevice::MakePlayer(const std::string& name,
                                                     std::span<const unsigned char> wav) {
  WaveClip clip;
  std::string error;
  const bool loaded = ReadWaveClip(wav, clip, error);
  if (!loaded) impl_->Warn("sound " + name + " cannot be played: " + error);
  return std::make_unique<MixerPlayer>(impl_, impl_->players++, std::move(clip), loaded);
}

}  // namespace pb
