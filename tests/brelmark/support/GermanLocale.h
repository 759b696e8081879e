#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace bmtest {

// Runs a test with both the C and the C++ locale set to German (decimal comma, grouping
// point), so that number text that depends on the process locale shows. Skips the test
// when the locale is not installed; restores both locales afterwards.
class GermanLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousC_ = std::setlocale(LC_ALL, nullptr);
        std::locale german;
        try {
            german = std::locale("de_DE.UTF-8");
        } catch (const std::runtime_error &) {
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
        }
        previousGlobal_ = std::locale::global(german);
        changed_ = true;
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "the C library cannot switch to de_DE.UTF-8";
    }

    void TearDown() override
    {
        if (!changed_)
            return;
        std::locale::global(previousGlobal_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }

private:
    std::locale previousGlobal_;
    std::string previousC_;
    bool changed_ = false;
};

} // namespace bmtest
