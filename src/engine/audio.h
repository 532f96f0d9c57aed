#pragma once

#include <memory>
#include <string>

#include "engine/event.h"

namespace tallowby {

/// Where sound goes. Each voice plays one clip at a time.
class AudioDevice {
public:
    static constexpr int kVoices = 32;

    /// The sound card, or null when there is none.
    static std::unique_ptr<AudioDevice> open();

    virtual ~AudioDevice() = default;
    virtual void play(int voice, const std::string& path, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void setMuted(int voice, bool muted) = 0;
    virtual void setPaused(bool paused) = 0;
};

/// An app's sound. Without a device everything works as usual, silently.
class Audio {
public:
    explicit Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

    AudioDevice* device() const { return device_.get(); }

    /// A clip has begun: its name, and whether its source is muted.
    Event<const std::string&, bool> played;

private:
    std::unique_ptr<AudioDevice> device_;
};

/// Plays clips, named by their path under assets/, on one voice. A muted source plays on silently.
class AudioSource {
public:
    explicit AudioSource(int voice);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void play(const std::string& clip, bool loop = false);
    void stop();
    void setMuted(bool muted);

    bool isMuted() const { return muted_; }
    bool isLooping() const { return looping_; }

private:
    Audio& audio_;
    int voice_;
    bool muted_ = false;
    bool looping_ = false;
};

}  // namespace tallowby
