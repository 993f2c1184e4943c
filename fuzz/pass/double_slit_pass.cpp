// The double slit window's pass: the slits' pass over the double slit model.
#include "fuzz/pass/harness.h"
#include "fuzz/pass/passes.h"
#include "fuzz/pass/slit_pass.h"
#include "sims/diffraction/diffraction_model.h"
#include "sims/double_slit/double_slit_model.h"

namespace pass_fuzz {
namespace {

// Slit data fields: the slit width, the wavelength, then the separation.
class DoubleSlit final : public SlitModel {
public:
    int ExitButtonLeft() const override { return 48; }
    void Read(Input& in) override
    {
        slits_.width = in.Float();
        slits_.wavelength = in.Float();
        slits_.separation = in.Float();
    }
    diffraction::Pattern Compute(diffraction::AngleRange range) const override
    {
        return double_slit::ComputePattern(range, slits_);
    }
    float IntensityAt(float angle) const override { return double_slit::Intensity(angle, slits_); }
    void RequireUsable() const override
    {
        diffraction::SlitPhaseFactor(slits_.width, slits_.wavelength);
        diffraction::PhaseFactor(slits_.separation, slits_.wavelength);
    }

private:
    double_slit::Slits slits_;
};

} // namespace

void DoubleSlitPass(Input& in)
{
    DoubleSlit model;
    SlitPass(in, model);
}

} // namespace pass_fuzz
