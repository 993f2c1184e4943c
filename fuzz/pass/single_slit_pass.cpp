// The single slit window's pass: the slits' pass over the single slit model.
#include "fuzz/pass/harness.h"
#include "fuzz/pass/passes.h"
#include "fuzz/pass/slit_pass.h"
#include "sims/diffraction/diffraction_model.h"
#include "sims/single_slit/single_slit_model.h"

namespace pass_fuzz {
namespace {

// Slit data fields: the slit width, then the wavelength.
class SingleSlit final : public SlitModel {
public:
    int ExitButtonLeft() const override { return 40; }
    void Read(Input& in) override
    {
        width_ = in.Float();
        wavelength_ = in.Float();
    }
    diffraction::Pattern Compute(diffraction::AngleRange range) const override
    {
        return single_slit::ComputePattern(range, width_, wavelength_);
    }
    float IntensityAt(float angle) const override { return single_slit::Intensity(angle, width_, wavelength_); }
    void RequireUsable() const override { diffraction::SlitPhaseFactor(width_, wavelength_); }

private:
    float width_ = 0.0f;
    float wavelength_ = 0.0f;
};

} // namespace

void SingleSlitPass(Input& in)
{
    SingleSlit model;
    SlitPass(in, model);
}

} // namespace pass_fuzz
