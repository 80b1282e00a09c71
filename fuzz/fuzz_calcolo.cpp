// libFuzzer entry: any bytes as a network file. A crash, a sanitizer report,
// an escaping exception or an unfit message is a finding.
#include "campione.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string messaggio =
        bv::calcolaCampione({reinterpret_cast<const char*>(dati), dimensione});
    if (!bv::messaggioPulito(messaggio)) {
        std::abort();
    }
    return 0;
}
