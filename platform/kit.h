#pragma once
// Everything a window needs from the platform.
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/convert.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/guard.h"
#include "platform/translation.h"
