#pragma once
// A radar state sampled at t = 0 for a target speed and a resultant length, for the model's and the layout's tests.
#include <memory>

#include "sims/radar_doppler/radar_doppler_model.h"

// The state is too large for the stack.
inline std::unique_ptr<radar_doppler::RadarState> Prepared(long double speedKmPerHour,
                                                           radar_doppler::ResultantLength length)
{
    auto s = std::make_unique<radar_doppler::RadarState>();
    s->resultantSpan = radar_doppler::ResultantSpan(length);
    s->SetWaveParameters(radar_doppler::ComputeDoppler(speedKmPerHour));
    s->ResetAndSample();
    return s;
}
