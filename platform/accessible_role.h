#pragma once

#include <QAccessible>

class QWidget;

namespace kit {

// Gives a plain QWidget the role a screen reader should announce for it: Qt reads
// every bare QWidget as a "filler", whether it is a top-level window or a spinner.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

} // namespace kit
