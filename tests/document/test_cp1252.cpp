// Windows-1252 <-> UTF-8: every byte value has a character and comes back
// unchanged; characters outside the code page are written as "?".
#include <gtest/gtest.h>

#include <string>

#include "document/file_rete.h"

namespace bv {
namespace {

struct CasoByte {
    unsigned char byte;
    const char* utf8;
};

class BloccoC1 : public ::testing::TestWithParam<CasoByte> {};

TEST_P(BloccoC1, ByteECarattere) {
    const CasoByte& c = GetParam();
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(daCp1252(byte), c.utf8);
    EXPECT_EQ(aCp1252(c.utf8), byte);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cp1252, BloccoC1, ::testing::Values(
    CasoByte{0x80, "€"}, CasoByte{0x81, "\u0081"}, CasoByte{0x82, "‚"}, CasoByte{0x83, "ƒ"},
    CasoByte{0x84, "„"}, CasoByte{0x85, "…"}, CasoByte{0x86, "†"}, CasoByte{0x87, "‡"},
    CasoByte{0x88, "ˆ"}, CasoByte{0x89, "‰"}, CasoByte{0x8A, "Š"}, CasoByte{0x8B, "‹"},
    CasoByte{0x8C, "Œ"}, CasoByte{0x8D, "\u008D"}, CasoByte{0x8E, "Ž"}, CasoByte{0x8F, "\u008F"},
    CasoByte{0x90, "\u0090"}, CasoByte{0x91, "‘"}, CasoByte{0x92, "’"}, CasoByte{0x93, "“"},
    CasoByte{0x94, "”"}, CasoByte{0x95, "•"}, CasoByte{0x96, "–"}, CasoByte{0x97, "—"},
    CasoByte{0x98, "˜"}, CasoByte{0x99, "™"}, CasoByte{0x9A, "š"}, CasoByte{0x9B, "›"},
    CasoByte{0x9C, "œ"}, CasoByte{0x9D, "\u009D"}, CasoByte{0x9E, "ž"}, CasoByte{0x9F, "Ÿ"},
    CasoByte{0x09, "\t"}, CasoByte{0x41, "A"},
    CasoByte{0x7F, "\x7F"}, CasoByte{0xA0, "\u00A0"}, CasoByte{0xE0, "à"}, CasoByte{0xFF, "ÿ"}));
// clang-format on

TEST(Cp1252, OgniByteTornaUguale) {
    std::string tutti;
    for (int b = 0; b < 256; ++b) {
        tutti += static_cast<char>(b);
    }
    const std::string utf8 = daCp1252(tutti);
    EXPECT_EQ(aCp1252(utf8), tutti);
    // Bytes from 0x80 up take two or three UTF-8 bytes each.
    EXPECT_GT(utf8.size(), tutti.size() + 128);
}

struct CasoNonCodificabile {
    const char* utf8;
    const char* byte;
};

class NonCodificabile : public ::testing::TestWithParam<CasoNonCodificabile> {};

TEST_P(NonCodificabile, DiventaPuntoInterrogativo) {
    EXPECT_EQ(aCp1252(GetParam().utf8), GetParam().byte);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cp1252, NonCodificabile, ::testing::Values(
    CasoNonCodificabile{"✓",                 "?"},
    CasoNonCodificabile{"\u0080",            "?"},    // a C1 control the code page puts elsewhere
    CasoNonCodificabile{"\u0100",            "?"},
    CasoNonCodificabile{"a\U0001F600b",      "a?b"},  // one mark per character, not per byte
    CasoNonCodificabile{"\xC3",              "?"},    // malformed UTF-8
    CasoNonCodificabile{"x\xE2\x82",         "x??"}));
// clang-format on

} // namespace
} // namespace bv
