// libFuzzer entry: any bytes as an EPANET input file. A crash, a sanitizer
// report, an escaping exception or an unfit message is a finding.
#include "campione.h"
#include "campione_inp.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string messaggio =
        bv::importaCampioneInp({reinterpret_cast<const char*>(dati), dimensione});
    if (!bv::messaggioPulito(messaggio)) {
        std::abort();
    }
    return 0;
}
