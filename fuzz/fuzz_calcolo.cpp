// libFuzzer entry: any bytes as a network file. A crash, a sanitizer report,
// an escaping exception or an unfit message is a finding.
#include "campione.h"

#include "common/errori.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string messaggio =
        bv::calcolaCampione({reinterpret_cast<const char*>(dati), dimensione});
    if (!bv::messaggioPulito(messaggio)) {
        std::fprintf(stderr, "Messaggio non adatto (%zu byte): %s\n", messaggio.size(),
                     bv::citazione(messaggio).c_str());
        std::abort();
    }
    return 0;
}
