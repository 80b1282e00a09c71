// Network files on disk: whole-file reads with encoding detection, within
// limits that keep a hostile or mistaken file from exhausting memory.
#include "document/file_rete.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/numeri.h"
#include "descrittore.h"
#include "righe.h"
#include "utf8.h"

namespace bv {

namespace {

const std::string NonRegolare = "non è un file regolare";

std::string oltreIlLimite(std::size_t limite, const char* unita) {
    return "supera il limite di " + TestoDaIntero(static_cast<long long>(limite)) + unita;
}

// A pipe or a terminal would block the open or the reads, and a device such
// as /dev/zero never ends: only a regular file is read. O_NONBLOCK lets the
// open of a pipe return at once so that fstat can refuse it.
std::string leggiByte(const std::filesystem::path& percorso) {
    Descrittore file(::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.fd() < 0) {
        throw erroreLettura(percorso, motivo(errno));
    }
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) {
        throw erroreLettura(percorso, motivo(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw erroreLettura(percorso, NonRegolare);
    }
    const auto troppoGrande = [&percorso] {
        return erroreLettura(percorso, oltreIlLimite(DimensioneMassimaFile >> 20, " MB"));
    };
    if (static_cast<std::uintmax_t>(info.st_size) > DimensioneMassimaFile) {
        throw troppoGrande();
    }
    std::string byte;
    byte.reserve(static_cast<std::size_t>(info.st_size));
    char blocco[65536];
    for (;;) {
        const ssize_t letti = ::read(file.fd(), blocco, sizeof blocco);
        if (letti < 0 && errno == EINTR) {
            continue;
        }
        if (letti < 0) {
            throw erroreLettura(percorso, motivo(errno));
        }
        if (letti == 0) {
            return byte;
        }
        byte.append(blocco, static_cast<std::size_t>(letti));
        if (byte.size() > DimensioneMassimaFile) { // a file that grows while read
            throw troppoGrande();
        }
    }
}

// A leading byte-order mark selects UTF-8 or UTF-16 and is dropped; any
// other file is Windows-1252, decoded line by line as it is split, or UTF-8
// when asked and its bytes are valid UTF-8 (Windows-1252 text with accented
// letters almost never is). The line count is checked before any line is
// built: each line costs far more memory than its bytes.
template <typename VerificaRighe>
TestoLetto righeDecodificate(std::string_view byte, VerificaRighe&& verificaRighe,
                             bool utf8SenzaBom = false) {
    const auto dividi = [&verificaRighe](std::string_view testo, auto&& comeRiga) {
        const std::size_t righe = contaRighe(testo);
        verificaRighe(righe);
        return dividiInRighe(testo, righe, comeRiga);
    };
    const auto copia = [](std::string_view riga) { return riga; };
    if (byte.starts_with("\xEF\xBB\xBF")) {
        return dividi(utf8::valido(byte.substr(3)), copia);
    }
    if (byte.starts_with("\xFF\xFE")) {
        return dividi(utf8::daUtf16(byte.substr(2), false), copia);
    }
    if (byte.starts_with("\xFE\xFF")) {
        return dividi(utf8::daUtf16(byte.substr(2), true), copia);
    }
    if (utf8SenzaBom && utf8::valido(byte) == byte) {
        return dividi(byte, copia);
    }
    // CR and LF are single bytes in Windows-1252 as in UTF-8: the lines of
    // the bytes are the lines of the text. Plain ASCII, nearly every network
    // file, is the same in both, and is found once for the whole file.
    unsigned char unione = 0;
    for (const char b : byte) {
        unione |= static_cast<unsigned char>(b);
    }
    if (unione < 0x80) {
        return dividi(byte, copia);
    }
    return dividi(byte, [](std::string_view riga) { return daCp1252(riga); });
}

} // namespace

TestoLetto testoDaByte(std::string_view byte) {
    return righeDecodificate(byte, [](std::size_t) {});
}

namespace {

TestoLetto leggiConDecodifica(const std::filesystem::path& percorso, bool utf8SenzaBom) {
    return righeDecodificate(
        leggiByte(percorso),
        [&percorso](std::size_t righe) {
            if (righe > RigheMassime) {
                throw erroreLettura(percorso, oltreIlLimite(RigheMassime, " righe"));
            }
        },
        utf8SenzaBom);
}

} // namespace

TestoLetto leggiFileTesto(const std::filesystem::path& percorso) {
    return leggiConDecodifica(percorso, false);
}

TestoLetto leggiFileTestoAltroProgramma(const std::filesystem::path& percorso) {
    return leggiConDecodifica(percorso, true);
}

void verificaFileDiversi(const std::filesystem::path& scritto, const std::filesystem::path& letto) {
    if (stessoFile(scritto, letto)) {
        throw Errore("Il file di uscita " + citazione(scritto.string()) + " è lo stesso file di " +
                     citazione(letto.string()) + ": scriverlo cancellerebbe i dati letti");
    }
}

void leggiFileRete(const std::filesystem::path& percorso, Documento& documento) {
    TestoLetto letto = leggiFileTesto(percorso);
    documento.sostituisciTutto(std::move(letto.righe), letto.ultimaSenzaACapo);
}

void scriviFileRete(const std::filesystem::path& percorso, const Documento& documento) {
    scriviFileTesto(percorso, documento.righe(), documento.ultimaSenzaACapo());
}

} // namespace bv
