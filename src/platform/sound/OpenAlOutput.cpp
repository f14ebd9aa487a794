/*
 * Plays sound files through OpenAL, with libsndfile to read and write them. An output owns its
 * device and the context it makes current, and the voices' calls act on that current context. An
 * unstreamed voice decodes into one buffer on construction, while a streamed one moves its buffers
 * between the spare list and the source's queue, and runs dry unless Feed is called regularly. The
 * recorder renders from a loopback device instead, only as Advance asks for it, and writes the
 * result to a file.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "platform/sound/SoundOutput.h"

namespace vuzevoz {
namespace {

class SoundFile {
 public:
  SoundFile(const std::string& path, int mode, SF_INFO format = {})
      : info(format), file(sf_open(path.c_str(), mode, &info), sf_close) {
    if (!file) throw std::runtime_error("Can't open the sound " + path + ": " + sf_strerror(nullptr));
    // Fill knows only a mono and a stereo buffer format.
    if (info.channels > 2) throw std::runtime_error("The sound " + path + " has more than two channels");
  }
  [[nodiscard]] SNDFILE* Get() const { return file.get(); }

  // Must stay declared before `file`: members are initialised in this order, and sf_open fills
  // this one in.
  SF_INFO info;

 private:
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file;
};

class OpenAlVoice final : public Voice {
 public:
  OpenAlVoice(const std::string& path, bool streams) : file(path, SFM_READ), streamed(streams) {
    alGenSources(1, &source);
    alGenBuffers(bufferCount, buffers.data());
    // Stereo goes straight to the speakers, not through virtual ones.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (!streamed && Fill(buffers[0], file.info.frames)) alSourceQueueBuffers(source, 1, buffers.data());
  }
  ~OpenAlVoice() override {
    // The source goes first, as OpenAL refuses to delete a buffer that is still attached to one.
    alDeleteSources(1, &source);
    alDeleteBuffers(bufferCount, buffers.data());
  }

  void Play(float pitch, bool loop) override {
    alSourcef(source, AL_PITCH, pitch);
    if (!streamed) {
      alSourcei(source, AL_LOOPING, loop);
      // On a source that is already playing, this starts again from the beginning.
      return alSourcePlay(source);
    }
    // Stopping and then detaching frees whatever was still queued, so that all the buffers can be
    // listed as spare. `looping` has to be set before Feed, since Fill reads it.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    sf_seek(file.Get(), 0, SEEK_SET);
    spare.assign(buffers.begin(), buffers.end());
    looping = loop;
    Feed();
  }

  void SetGain(float gain) override { alSourcef(source, AL_GAIN, gain); }

  void Feed() override {
    if (!streamed) return;
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
      alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
    }
    // Two buffers a frame at most, so that the start of a track doesn't cost one frame a second of decoding.
    for (int i = 0; i < 2 && !spare.empty() && Fill(spare.back(), streamFrames); ++i) {
      // Gets here only with a filled buffer. Once a track that doesn't loop has ended, Fill fails,
      // the buffer stays spare and the source plays out its queue.
      alSourceQueueBuffers(source, 1, &spare.back());
      spare.pop_back();
      // A source that has run dry stops, and must be started again.
      if (Query(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
    }
  }

 private:
  static constexpr int bufferCount = 6;
  // At 44100 Hz this is about 0.19 seconds a buffer, so a full queue holds about 1.1 seconds at
  // pitch 1.
  static constexpr sf_count_t streamFrames = 8192;

  [[nodiscard]] ALint Query(ALenum what) const {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
  }

  bool Fill(ALuint buffer, sf_count_t frames) {
    std::vector<short> samples(static_cast<std::size_t>(frames * file.info.channels));
    sf_count_t read = sf_readf_short(file.Get(), samples.data(), frames);
    // A looping track goes on within the same buffer, without a gap: if 3000 of 8192 frames were
    // left, the other 5192 come from the start. It wraps once per call, so a very short track
    // gives a shorter buffer.
    if (read < frames && looping && sf_seek(file.Get(), 0, SEEK_SET) == 0) {
      read += sf_readf_short(file.Get(), samples.data() + read * file.info.channels, frames - read);
    }
    if (read <= 0) return false;
    // Passes on only the frames that were read, at 2 bytes a sample: 8192 stereo frames are 32768
    // bytes. OpenAL copies them, so `samples` may go.
    alBufferData(buffer, file.info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(read * file.info.channels * 2), file.info.samplerate);
    return true;
  }

  SoundFile file;
  bool streamed;
  bool looping = false;
  ALuint source = 0;
  std::array<ALuint, bufferCount> buffers{};
  std::vector<ALuint> spare;
};

class OpenAlOutput : public SoundOutput {
 public:
  // Takes over the device, which may be null. The attributes are pairs ended by a zero, so a
  // caller's own must come without that zero.
  OpenAlOutput(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
    // The limiter keeps a pile of effects from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MONO_SOURCES, 32, 0});
    if (device != nullptr) context = alcCreateContext(device, attributes.data());
    if (context != nullptr) alcMakeContextCurrent(context);
  }
  ~OpenAlOutput() override {
    if (context != nullptr) {
      // A context must not be current when it is destroyed, and a device closes only once its
      // contexts are gone.
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
  }

  [[nodiscard]] bool Works() const { return context != nullptr; }
  std::unique_ptr<Voice> Open(const std::string& path, bool streamed) override {
    return std::make_unique<OpenAlVoice>(path, streamed);
  }
  void SetPaused(bool paused) override { paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); }

 protected:
  ALCdevice* device;

 private:
  ALCcontext* context = nullptr;
};

class Recorder final : public OpenAlOutput {
 public:
  explicit Recorder(const std::string& path)
      : OpenAlOutput(alcLoopbackOpenDeviceSOFT(nullptr),
                     {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                      ALC_FREQUENCY, rate}),
        file(path, SFM_WRITE, {0, rate, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0, 0}) {
    if (!Works()) throw std::runtime_error("OpenAL has no loopback device to record with");
  }

  // Only stops the rendering. Advance still writes silence, so the recording keeps pace with the
  // time handed to it.
  void SetPaused(bool isPaused) override { paused = isPaused; }
  void Advance(double seconds) override {
    // Carries the fraction of a frame over to the next call. Steps of 1/144 second owe 306.25
    // frames each: 306 are written, and the quarters add up to one more about every fourth step.
    owed += seconds * rate;
    const auto frames = static_cast<ALCsizei>(owed);
    owed -= frames;
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (!paused) alcRenderSamplesSOFT(device, samples.data(), frames);
    sf_writef_float(file.Get(), samples.data(), frames);
  }

 private:
  static constexpr int rate = 44100;
  SoundFile file;
  double owed = 0;
  bool paused = false;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenSoundDevice() {
  auto output = std::make_unique<OpenAlOutput>(alcOpenDevice(nullptr), std::vector<ALCint>{});
  if (!output->Works()) return nullptr;
  return output;
}

std::unique_ptr<SoundOutput> OpenSoundRecorder(const std::filesystem::path& file) {
  return std::make_unique<Recorder>(file);
}

double SoundFileLength(const std::string& path) {
  const SoundFile file(path, SFM_READ);
  // A frame holds one sample for each channel, so channels don't count here: 88200 frames at 44100
  // Hz last 2 seconds.
  return static_cast<double>(file.info.frames) / file.info.samplerate;
}

}  // namespace vuzevoz
