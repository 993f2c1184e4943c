#pragma once
// The rule need_tools.sh keeps for the scripts, for GoogleTest: a test whose
// setup is missing fails under CI=true or VELORIN_REQUIRE_TOOLS=1 (test.sh), and
// only a developer's plain run may skip it.
#include <cstdlib>
#include <string_view>

inline bool MissingSetupFails()
{
    const char* ci = std::getenv("CI");
    const char* require = std::getenv("VELORIN_REQUIRE_TOOLS");
    return (ci != nullptr && std::string_view(ci) == "true") ||
           (require != nullptr && std::string_view(require) == "1");
}
