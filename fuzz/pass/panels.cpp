/*
 * Checks that three panels share their columns and stack from row 45, each top height + 90 below
 * the last: a height of 100 gives 45, 235, 425.
 */
#include "fuzz/pass/panels.h"

namespace pass_fuzz {

void CheckStack(const RectLTRB& first, const RectLTRB& second, const RectLTRB& third, int height, int left, int right)
{
    const RectLTRB panels[] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        Check(panels[i].left == left && panels[i].right == right, "panels: share their columns");
        Check(panels[i].top == 45 + i * (height + 90) && panels[i].bottom == panels[i].top + height,
              "panels: from row 45 down, each its height, 90 rows apart");
    }
}

} // namespace pass_fuzz
