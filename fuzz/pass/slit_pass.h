#pragma once
// The pass the single and double slit windows share, over what differs
// between them: the model, its slit data and the exit button's place.
#include "fuzz/pass/harness.h"
#include "sims/diffraction/diffraction_model.h"

namespace pass_fuzz {

class SlitModel {
public:
    virtual ~SlitModel() = default;

    // Where the window's design puts the exit button's left edge; its width is shared.
    virtual int ExitButtonLeft() const = 0;
    // The slit data, from the bytes where the pass's fields have them.
    virtual void Read(Input& in) = 0;
    virtual diffraction::Pattern Compute(diffraction::AngleRange range) const = 0;
    virtual float IntensityAt(float angle) const = 0;
    // What the window asks before anything is drawn: the phase factors.
    virtual void RequireUsable() const = 0;
};

void SlitPass(Input& in, SlitModel& model);

} // namespace pass_fuzz
