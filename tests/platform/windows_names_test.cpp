// A file that includes <windows.h> before the platform's headers still gets
// the platform's names, not the system's macros.
#include <windows.h>

#include <gtest/gtest.h>

#include <type_traits>

#include "platform/dialogs.h"

namespace {

TEST(WindowsNames, SystemMacrosDoNotReplaceThePlatformsNames)
{
    static_assert(std::is_same_v<decltype(MB_OK), const unsigned>);
    static_assert(std::is_same_v<decltype(IDOK), const int>);
    EXPECT_EQ(MB_OK, 0u);
    EXPECT_EQ(MB_ICONERROR, 0x10u);
    EXPECT_EQ(IDOK, 1);
    MessageRequest request;
    EXPECT_EQ(request.type, MB_OK);
}

} // namespace
