// Small building blocks of the sounds: seeded noise, a resonant filter, envelopes.
#pragma once

#include <cstdint>
#include <random>

namespace soundgen {

// White noise in [-1, 1] from a fixed seed. It uses the generator's raw output, which the
// C++ standard fixes, so every build writes the same samples.
class Noise {
public:
    explicit Noise(uint32_t seed) : engine_(seed) {}
    double next() { return static_cast<double>(engine_()) / 2147483648.0 - 1.0; }

private:
    std::mt19937 engine_;
};

// A two-pole band-pass filter (constant peak gain) around a centre frequency.
class BandPass {
public:
    BandPass(double centreHz, double q);
    double process(double input);

private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A one-pole low-pass filter, for slow random wobbles.
class LowPass {
public:
    explicit LowPass(double cutoffHz);
    double process(double input);

private:
    double coefficient_;
    double state_ = 0;
};

// Rises linearly over attack seconds, then holds 1.
double attackRamp(double t, double attack);

// A raised-cosine fade from 1 down to 0 between start and end (seconds).
double fadeOut(double t, double start, double end);

}  // namespace soundgen
