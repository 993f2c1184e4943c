#pragma once
// The passes the first byte picks. Each reads the screen's bytes (or the
// charts' flags) and then its own fields, as its file describes them.
namespace pass_fuzz {

class Input;

void SingleSlitPass(Input& in);
void DoubleSlitPass(Input& in);
void PolarizationPass(Input& in);
void StandingWavesPass(Input& in);
void RadarDopplerPass(Input& in);
void ChartsPass(Input& in);

} // namespace pass_fuzz
