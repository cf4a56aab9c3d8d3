// The game's two sounds as samples in [-1, 1] at kSampleRate.
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth.h"
#include "wav.h"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

size_t sampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

double timeOf(size_t index) { return static_cast<double>(index) / kSampleRate; }

// --- slide ------------------------------------------------------------------------------

constexpr double kSlideSeconds = 0.175;
constexpr double kKnockAt = 0.095;

// The ringing of a small wooden block: a few inharmonic modes that die within milliseconds.
struct Mode {
    double hz;
    double gain;
    double decaySeconds;
};
constexpr Mode kWoodModes[] = {
    {190.0, 0.35, 0.016},  {730.0, 1.00, 0.017},  {1690.0, 0.55, 0.010},
    {2810.0, 0.32, 0.006}, {4150.0, 0.18, 0.004},
};

double knock(double sinceKnock, double clickNoise) {
    if (sinceKnock < 0.0) {
        return 0.0;
    }
    double sum = 0.0;
    for (const Mode& mode : kWoodModes) {
        sum += mode.gain * std::exp(-sinceKnock / mode.decaySeconds) *
               std::sin(kTwoPi * mode.hz * sinceKnock);
    }
    // Contact takes a fraction of a millisecond: without this the onset would snap like a
    // spark rather than knock like wood.
    const double contact = 1.0 - std::exp(-sinceKnock / 0.00025);
    // The first instant of contact is a short tick before the wood rings.
    return contact * (sum + 0.8 * std::exp(-sinceKnock / 0.0012) * clickNoise);
}

}  // namespace

std::vector<double> makeSlide() {
    Noise rubNoise(0x51D3u);
    Noise grainNoise(0x6A41u);
    Noise tickNoise(0x71C4u);
    BandPass body(850.0, 0.8);
    BandPass scrape(2400.0, 1.6);
    BandPass tick(2600.0, 1.4);
    LowPass grain(60.0);
    // Wood on wood is dull: the rub has little above a few kilohertz.
    LowPass dullFirst(3500.0);
    LowPass dullSecond(3500.0);

    std::vector<double> samples(sampleCount(kSlideSeconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = timeOf(i);
        // The wood's grain makes the rub flutter rather than hiss evenly.
        const double flutter = std::clamp(0.6 + 12.0 * grain.process(grainNoise.next()), 0.2, 1.0);
        const double rubLevel =
            0.4 * attackRamp(t, 0.03) * fadeOut(t, kKnockAt - 0.035, kKnockAt + 0.004);
        const double noise = rubNoise.next();
        const double rub = dullSecond.process(dullFirst.process(body.process(noise) +
                                                                0.45 * scrape.process(noise))) *
                           flutter;
        const double sample = rubLevel * rub + knock(t - kKnockAt, tick.process(tickNoise.next()));
        samples[i] = sample * fadeOut(t, kSlideSeconds - 0.012, kSlideSeconds);
    }
    return samples;
}

// --- tada -------------------------------------------------------------------------------

namespace {

constexpr double kTadaSeconds = 1.35;
constexpr double kChordAt = 0.27;
constexpr double kReleaseAt = 0.95;

// One brass player: a tone that scoops up into pitch, brightens as it swells (the upper
// harmonics grow faster than the fundamental), and gains a gentle vibrato as it is held.
class BrassVoice {
public:
    BrassVoice(double hz, double vibratoHz, double start, double end, double release, double gain)
        : hz_(hz),
          vibratoHz_(vibratoHz),
          start_(start),
          end_(end),
          release_(release),
          gain_(gain) {}

    double sample(double t) {
        const double local = t - start_;
        if (local < 0.0) {
            return 0.0;
        }
        const double level = envelope(local);
        phase_ += kTwoPi * frequency(local) / kSampleRate;
        const double brightness = 0.45 + 0.4 * level;
        double sum = 0.0;
        double harmonicGain = 1.0;
        for (int n = 1; n * hz_ < 10000.0; ++n) {
            sum += harmonicGain / n * std::sin(n * phase_);
            harmonicGain *= brightness;
        }
        return gain_ * level * sum;
    }

private:
    double envelope(double local) const {
        const double attack = 1.0 - std::exp(-local / 0.012);
        const double bloom = 1.0 + 0.25 * std::exp(-local / 0.07) * attackRamp(local, 0.02);
        const double held = 0.85 + 0.15 * std::exp(-local / 0.3);
        return attack * bloom * held * fadeOut(start_ + local, end_, end_ + release_);
    }

    double frequency(double local) const {
        const double scoop = 1.0 - 0.02 * std::exp(-local / 0.02);
        const double vibratoDepth = 0.004 * std::clamp((local - 0.25) / 0.25, 0.0, 1.0);
        return hz_ * scoop * (1.0 + vibratoDepth * std::sin(kTwoPi * vibratoHz_ * local));
    }

    double hz_, vibratoHz_, start_, end_, release_, gain_;
    double phase_ = 0.0;
};

struct Note {
    double hz;
    double start;
    double end;
    double release;
    double gain;
};

constexpr double kPickupRelease = 0.035;
constexpr double kChordRelease = kTadaSeconds - kReleaseAt;

// Three short pickup notes, C5, E5 and G5, then the chord of C major from C4 to C6, held.
constexpr Note kFanfare[] = {
    {523.25, 0.00, 0.055, kPickupRelease, 0.9},
    {659.26, 0.08, 0.135, kPickupRelease, 0.9},
    {783.99, 0.16, 0.215, kPickupRelease, 0.9},
    {261.63, kChordAt, kReleaseAt, kChordRelease, 0.50},
    {392.00, kChordAt, kReleaseAt, kChordRelease, 0.40},
    {523.25, kChordAt, kReleaseAt, kChordRelease, 0.45},
    {659.26, kChordAt, kReleaseAt, kChordRelease, 0.40},
    {783.99, kChordAt, kReleaseAt, kChordRelease, 0.40},
    {1046.50, kChordAt, kReleaseAt, kChordRelease, 0.45},
};

// Two players on every note, slightly apart in pitch and vibrato, give the chord an
// ensemble's width without a beat that the ear would follow.
struct Player {
    double detune;
    double vibratoHz;
};
constexpr Player kEnsemble[] = {{0.9989, 5.1}, {1.0011, 5.7}};

}  // namespace

std::vector<double> makeTada() {
    std::vector<BrassVoice> voices;
    for (const Note& note : kFanfare) {
        for (const Player& player : kEnsemble) {
            voices.emplace_back(note.hz * player.detune, player.vibratoHz, note.start, note.end,
                                note.release, note.gain);
        }
    }
    std::vector<double> samples(sampleCount(kTadaSeconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = timeOf(i);
        double sum = 0.0;
        for (BrassVoice& voice : voices) {
            sum += voice.sample(t);
        }
        samples[i] = sum;
    }
    return samples;
}

}  // namespace soundgen
