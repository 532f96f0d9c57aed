#include "soundgen/dsp/reverb.h"

#include "soundgen/dsp/filters.h"

namespace tallowby::soundgen {
namespace {

// In samples. Primes, so that the echoes do not pile up into a pitch.
constexpr std::size_t kCombDelays[] = {601, 647, 701, 743, 787, 839, 883, 941};
constexpr std::size_t kDiffuserDelays[] = {307, 239, 181, 113};
constexpr double kDiffusion = 0.6;
constexpr double kTrebleLoss = 0.25;
constexpr double kLowestEchoHz = 220;

/// A repeating echo that gets duller each time round.
Signal comb(const Signal& input, std::size_t delay, double decaySeconds) {
    const double feedback = fromDecibels(-60 * timeOf(delay) / decaySeconds);
    Signal output(input.size());
    double dulled = 0;
    for (std::size_t i = delay; i < input.size(); ++i) {
        dulled += (output[i - delay] - dulled) * (1 - kTrebleLoss);
        output[i] = input[i - delay] + dulled * feedback;
    }
    return output;
}

/// An all-pass filter: smears echoes in time and leaves their tone alone.
Signal diffused(const Signal& input, std::size_t delay) {
    Signal output = scaled(input, -kDiffusion);
    for (std::size_t i = delay; i < input.size(); ++i) {
        output[i] += input[i - delay] + kDiffusion * output[i - delay];
    }
    return output;
}

}  // namespace

Signal inRoom(const Signal& dry, Room room) {
    const Signal input = highPass(padded(dry, room.seconds * 1.2), kLowestEchoHz);
    Signal echo;
    for (std::size_t delay : kCombDelays) add(echo, comb(input, delay, room.seconds), 0, 0.2);
    for (std::size_t delay : kDiffuserDelays) echo = diffused(echo, delay);

    Signal mix = dry;
    add(mix, echo, 0, room.wet);
    return mix;
}

}  // namespace tallowby::soundgen
