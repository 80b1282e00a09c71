// Adopts the environment's locale before any test runs, as a Qt program does,
// so that the number helpers are exercised under a comma-decimal C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

class LocaleDelProcesso : public ::testing::Environment {
  public:
    void SetUp() override {
        const char* richiesto = std::getenv("BRENNVALE_LOCALE_TEST");
        const char* ottenuto = std::setlocale(LC_ALL, "");
        if (richiesto != nullptr) {
            ASSERT_NE(ottenuto, nullptr) << "locale " << richiesto << " non installato";
            ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
        }
    }
};

const auto* const registrato = ::testing::AddGlobalTestEnvironment(new LocaleDelProcesso);

} // namespace
