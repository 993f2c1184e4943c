// The kit's names stay ours beside <windows.h>, whose macros (MessageBox,
// TextOut, ERROR, ...) would otherwise rename or break them.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/convert.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"

namespace {

TEST(WindowsHeader, KitNamesMeanTheKitsOwn)
{
    const kit::MessageRequest request;
    EXPECT_EQ(request.icon, kit::MessageIcon::None);
    EXPECT_EQ(kit::FormatFloat(2.5L), "2.5");
    EXPECT_THROW(kit::ParseFloat("x"), kit::ConversionError);
}

} // namespace
