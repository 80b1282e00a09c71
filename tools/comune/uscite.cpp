// Outputs of the command-line tools: the standard output as a stream, files
// by safe replacement, and the checks that none destroys another or the input.
#include "uscite.h"

#include "common/errori.h"
#include "document/file_rete.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>
#include <system_error>

namespace bv {

namespace {

// The file the standard output has been redirected to, if it is one.
std::optional<struct stat> fileDelloStandardOutput() {
    struct stat info {};
    if (::fstat(STDOUT_FILENO, &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return info;
}

bool eIlFile(const struct stat& info, const std::filesystem::path& percorso) {
    struct stat altro {};
    return ::stat(percorso.c_str(), &altro) == 0 && altro.st_dev == info.st_dev &&
           altro.st_ino == info.st_ino;
}

bool stessaUscita(const std::filesystem::path& a, const std::filesystem::path& b) {
    const bool streamA = eStandardOutput(a);
    const bool streamB = eStandardOutput(b);
    if (streamA && streamB) {
        return true;
    }
    if (streamA || streamB) {
        const std::optional<struct stat> standard = fileDelloStandardOutput();
        return standard && eIlFile(*standard, streamA ? b : a);
    }
    return stessoFile(a, b);
}

std::string nome(const UscitaNominata& uscita) {
    const std::string percorso = eStandardOutput(uscita.percorso)
                                     ? "lo standard output"
                                     : citazione(uscita.percorso.string());
    return uscita.opzione.empty() ? percorso
                                  : uscita.opzione + " " + citazione(uscita.percorso.string());
}

} // namespace

bool eStandardOutput(const std::filesystem::path& uscita) {
    return uscita == "-" || uscita == "/dev/stdout" || uscita == "/dev/fd/1" ||
           uscita == "/proc/self/fd/1";
}

void scriviUscita(const std::filesystem::path& uscita, std::string_view byte) {
    if (eStandardOutput(uscita)) {
        std::cout.write(byte.data(), static_cast<std::streamsize>(byte.size()));
        return;
    }
    scriviFileByte(uscita, byte);
}

void verificaUscite(const std::vector<UscitaNominata>& uscite,
                    const std::filesystem::path& ingresso) {
    for (std::size_t i = 0; i < uscite.size(); ++i) {
        if (stessaUscita(uscite[i].percorso, ingresso)) {
            const std::string chi =
                eStandardOutput(uscite[i].percorso)
                    ? "Lo standard output"
                    : "Il file di uscita " + citazione(uscite[i].percorso.string());
            throw Errore(chi + " è lo stesso file di " + citazione(ingresso.string()) +
                         ": scriverlo cancellerebbe i dati letti");
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (stessaUscita(uscite[i].percorso, uscite[j].percorso)) {
                throw Errore(nome(uscite[j]) + " e " + nome(uscite[i]) +
                             " scriverebbero nello stesso file: l'una cancellerebbe l'altra");
            }
        }
    }
}

void verificaStandardOutput() {
    errno = 0;
    std::cout.flush();
    const bool scritto = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good();
    if (scritto) {
        return;
    }
    // errno tells why when the failing write was the last one.
    const int codice = errno;
    std::string messaggio = "Impossibile scrivere sullo standard output";
    if (codice != 0) {
        messaggio += ": " + std::generic_category().message(codice);
    }
    throw Errore(messaggio);
}

} // namespace bv
