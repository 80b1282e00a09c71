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
// other file is Windows-1252, or UTF-8 when asked and its bytes are valid
// UTF-8 (Windows-1252 text with accented letters almost never is).
std::string decodifica(std::string_view byte, bool utf8SenzaBom = false) {
    if (byte.starts_with("\xEF\xBB\xBF")) {
        return utf8::valido(byte.substr(3));
    }
    if (byte.starts_with("\xFF\xFE")) {
        return utf8::daUtf16(byte.substr(2), false);
    }
    if (byte.starts_with("\xFE\xFF")) {
        return utf8::daUtf16(byte.substr(2), true);
    }
    if (utf8SenzaBom && utf8::valido(byte) == byte) {
        return std::string(byte);
    }
    return daCp1252(byte);
}

TestoLetto leggiConDecodifica(const std::filesystem::path& percorso, bool utf8SenzaBom) {
    const std::string testo = decodifica(leggiByte(percorso), utf8SenzaBom);
    // Each line costs far more memory than its bytes: count before splitting.
    if (contaRighe(testo) > RigheMassime) {
        throw erroreLettura(percorso, oltreIlLimite(RigheMassime, " righe"));
    }
    return dividiInRighe(testo);
}

} // namespace

TestoLetto testoDaByte(std::string_view byte) {
    return dividiInRighe(decodifica(byte));
}

TestoLetto leggiFileTesto(const std::filesystem::path& percorso) {
    return leggiConDecodifica(percorso, false);
}

TestoLetto leggiFileTestoAltroProgramma(const std::filesystem::path& percorso) {
    return leggiConDecodifica(percorso, true);
}

void verificaFileDiversi(const std::filesystem::path& scritto, const std::filesystem::path& letto) {
    struct stat infoScritto {};
    struct stat infoLetto {};
    if (::stat(scritto.c_str(), &infoScritto) == 0 && ::stat(letto.c_str(), &infoLetto) == 0 &&
        infoScritto.st_dev == infoLetto.st_dev && infoScritto.st_ino == infoLetto.st_ino) {
        throw Errore("Il file di uscita " + scritto.string() + " è lo stesso file di " +
                     letto.string() + ": scriverlo cancellerebbe i dati letti");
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
