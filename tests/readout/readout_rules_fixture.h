#pragma once
#include <gtest/gtest.h>

#include "platform/convert.h"

// The readout's numbers as a Greek system writes them, with a decimal comma.
class ReadoutRulesTest : public ::testing::Test {
protected:
    void SetUp() override { kit::SetDecimalSeparator(','); }
    void TearDown() override { kit::SetDecimalSeparator('.'); }
};
