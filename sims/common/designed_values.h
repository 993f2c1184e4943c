#pragma once
// «Αρχικές τιμές»: a window's fields, spinners and choices back as they stood
// when it was made, then its pass. Kept curves and measured points are the
// window's own and stay until cleared.
#include <functional>

class ChartExport;
namespace kit {
class Form;
}

// Takes the form's values now and adds the command to its chart's menu; `pass`
// is the window's main button's pass, run after the values are back.
void AddDesignedValuesCommand(kit::Form& form, ChartExport& chart, std::function<void()> pass);
