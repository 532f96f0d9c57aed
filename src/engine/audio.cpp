/*
 * Plays sound through SDL_mixer, with each voice number used directly as a mixer channel. An
 * AudioSource binds to the current app's Audio when it is made and steers its voice from then on.
 * When no device could be opened, sources still keep their state and raise played, so game code
 * need not tell the difference.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/app.h"

namespace tallowby {
namespace {

constexpr int kSampleRate = 44100;
/// About 12 ms: short enough that the bat is heard when it is seen.
constexpr int kBufferFrames = 512;

class MixerDevice final : public AudioDevice {
public:
    ~MixerDevice() override {
        // Channels are halted first because a playing one still reads its clip, and clips are
        // freed while the mixer is still open.
        Mix_HaltChannel(-1);
        for (const auto& [path, clip] : clips_) Mix_FreeChunk(clip);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(int voice, const std::string& path, bool loop) override {
        // A clip is loaded on its first play and then kept. A failed load stays as a null entry:
        // it is not tried again, and each later play logs the error.
        const auto [entry, isNew] = clips_.try_emplace(path);
        if (isNew) entry->second = Mix_LoadWAV(path.c_str());
        if (!entry->second) return logError("Cannot play {}", path);
        Mix_PlayChannel(voice, entry->second, loop ? -1 : 0);
    }
    void stop(int voice) override { Mix_HaltChannel(voice); }
    void setMuted(int voice, bool muted) override { Mix_Volume(voice, muted ? 0 : MIX_MAX_VOLUME); }
    void setPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

private:
    std::map<std::string, Mix_Chunk*> clips_;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        // Undoes the successful init above, so a failed open leaves nothing held.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer starts with 8 channels; this makes voices 0 to 31 usable.
    Mix_AllocateChannels(kVoices);
    return std::make_unique<MixerDevice>();
}

AudioSource::AudioSource(int voice) : audio_(app().audio()), voice_(voice) {
    // A channel keeps its volume after a source is gone, so a voice that was left muted is made
    // audible again.
    setMuted(false);
}

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::play(const std::string& clip, bool loop) {
    looping_ = loop;
    if (AudioDevice* device = audio_.device()) device->play(voice_, platform().assets().pathOf(clip), loop);
    audio_.played.raise(clip, muted_);
}

void AudioSource::stop() {
    looping_ = false;
    if (AudioDevice* device = audio_.device()) device->stop(voice_);
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    if (AudioDevice* device = audio_.device()) device->setMuted(voice_, muted);
}

}  // namespace tallowby
