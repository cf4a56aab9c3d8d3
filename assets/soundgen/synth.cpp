// Small building blocks of the sounds: seeded noise, a resonant filter, envelopes.
#include "synth.h"

#include <cmath>
#include <numbers>

#include "wav.h"

namespace soundgen {

// Sets the coefficients of a second-order section, each divided by a0 so that process() need not
// divide. The input one sample back has zero weight, so no b1 is kept; the gain at centreHz is 1.
BandPass::BandPass(double centreHz, double q) {
    const double omega = 2.0 * std::numbers::pi * centreHz / kSampleRate;
    const double alpha = std::sin(omega) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0 * std::cos(omega) / a0;
    a2_ = (1.0 - alpha) / a0;
}

double BandPass::process(double input) {
    const double output = b0_ * input + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves back first; the other way round, both delays would hold the same
    // sample.
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return output;
}

LowPass::LowPass(double cutoffHz)
    : coefficient_(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate)) {}

double LowPass::process(double input) {
    state_ += coefficient_ * (input - state_);
    return state_;
}

double attackRamp(double t, double attack) {
    if (t <= 0.0) {
        return 0.0;
    }
    // An attack of 0 gives 1 here before the division is reached.
    return t >= attack ? 1.0 : t / attack;
}

double fadeOut(double t, double start, double end) {
    if (t <= start) {
        return 1.0;
    }
    if (t >= end) {
        return 0.0;
    }
    // Here start < t < end, so the divisor is positive; halfway the result is 0.5.
    return 0.5 + 0.5 * std::cos(std::numbers::pi * (t - start) / (end - start));
}

}  // namespace soundgen
