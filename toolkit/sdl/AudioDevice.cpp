// The sound output on SDL's own audio device: one stream, opened once, lazily, in the clips'
// format; every player is a voice that the device's callback mixes in at its own position.
#include "toolkit/media/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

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

// One player's clip as the callback sees it: the samples and how far they have been played.
struct Voice {
  const std::int16_t* Samples = nullptr;
  std::size_t Length = 0;    // samples, both channels
  std::size_t Position = 0;  // the next sample to mix
  bool Active = false;
};

}  // namespace

struct AudioDevice::Impl {
  enum class State { Closed, Open, Failed };

  Options options;
  State state = State::Closed;
  SDL_AudioDeviceID device = 0;
  std::vector<Voice> voices;  // one per player; guarded by the device's lock once it is open

  ~Impl() {
    if (state != State::Open) return;
    SDL_CloseAudioDevice(device);  // waits for a running callback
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
    // No format changes allowed: SDL converts for the hardware, so the clips mix as they are.
    SDL_AudioSpec want{};
    want.freq = WaveClip::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = WaveClip::kChannels;
    want.samples = kBufferFrames;
    want.callback = &Impl::Fill;
    want.userdata = this;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
      Warn(std::string("no sound output, sounds are off: ") + SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
  }

  // Runs f with the callback kept out, when the device is open.
  template <typename F>
  void Locked(F f) {
    if (state == State::Open) SDL_LockAudioDevice(device);
    f();
    if (state == State::Open) SDL_UnlockAudioDevice(device);
  }

  // The device's callback: silence, with every active voice added in at full volume (SDL's
  // mix clamps at the sample limits), each voice moving on by what it gave.
  static void SDLCALL Fill(void* self, Uint8* stream, int bytes) {
    std::memset(stream, 0, std::size_t(bytes));
    for (Voice& v : static_cast<Impl*>(self)->voices) {
      if (!v.Active) continue;
      const std::size_t take = std::min(v.Length - v.Position, std::size_t(bytes) / 2);
      SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(v.Samples + v.Position),
                         AUDIO_S16SYS, Uint32(take * 2), SDL_MIX_MAXVOLUME);
      v.Position += take;
      if (v.Position == v.Length) v.Active = false;
    }
  }
};

namespace {

class StreamPlayer : public AudioPlayer {
 public:
  StreamPlayer(std::shared_ptr<AudioDevice::Impl> device, std::size_t voice, WaveClip clip,
               bool loaded)
      : device_(std::move(device)), voice_(voice), clip_(std::move(clip)), loaded_(loaded) {}

  ~StreamPlayer() override {
    device_->Locked([&] { device_->voices[voice_] = Voice{}; });
  }

  PlayResult Play() override {
    if (!loaded_) return PlayResult::NoClip;
    if (Playing()) return PlayResult::StillPlaying;
    if (!device_->Ready()) return PlayResult::NoDevice;
    // The callback may still hold the last few milliseconds of the previous play: the clip
    // starts again from its beginning.
    device_->Locked([&] {
      device_->voices[voice_] = {clip_.Samples.data(), clip_.Samples.size(), 0, true};
    });
    startedAt_ = device_->options.Clock();
    started_ = true;
    return PlayResult::Started;
  }

  // By the clock rather than the callback, which runs a buffer ahead of the speakers and
  // stops when an output disappears.
  bool Playing() const override {
    return started_ && device_->options.Clock() < startedAt_ + clip_.DurationMs();
  }

 private:
  std::shared_ptr<AudioDevice::Impl> device_;
  std::size_t voice_;
  WaveClip clip_;
  bool loaded_;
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
  std::size_t voice = 0;
  impl_->Locked([&] {
    voice = impl_->voices.size();
    impl_->voices.emplace_back();
  });
  return std::make_unique<StreamPlayer>(impl_, voice, std::move(clip), loaded);
}

}  // namespace pb
