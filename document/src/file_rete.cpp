// Network files on disk: whole-file reads with encoding detection, and
// writes that replace the old file only once the new one is complete.
#include "document/file_rete.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "common/errori.h"
#include "righe.h"
#include "utf8.h"

namespace bv {

namespace {

std::string motivo(int codice) {
    return std::generic_category().message(codice);
}

Errore erroreLettura(const std::filesystem::path& percorso, int codice) {
    return Errore("Impossibile leggere il file " + percorso.string() + ": " + motivo(codice));
}

Errore erroreScrittura(const std::filesystem::path& percorso, int codice) {
    return Errore("Impossibile scrivere il file " + percorso.string() + ": " + motivo(codice));
}

// Closes the descriptor when it goes out of scope, unless already closed.
class Descrittore {
  public:
    explicit Descrittore(int fd) : fd_(fd) {}
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    ~Descrittore() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int fd() const { return fd_; }
    // Returns the errno of a failed close, 0 on success.
    int chiudi() {
        const int esito = ::close(fd_);
        fd_ = -1;
        return esito == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

std::string leggiByte(const std::filesystem::path& percorso) {
    Descrittore file(::open(percorso.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd() < 0) {
        throw erroreLettura(percorso, errno);
    }
    std::string byte;
    char blocco[65536];
    for (;;) {
        const ssize_t letti = ::read(file.fd(), blocco, sizeof blocco);
        if (letti < 0 && errno == EINTR) {
            continue;
        }
        if (letti < 0) {
            throw erroreLettura(percorso, errno);
        }
        if (letti == 0) {
            return byte;
        }
        byte.append(blocco, static_cast<std::size_t>(letti));
    }
}

// A leading byte-order mark selects UTF-8 or UTF-16 and is dropped; any
// other file is Windows-1252.
std::string decodifica(std::string_view byte) {
    if (byte.starts_with("\xEF\xBB\xBF")) {
        return utf8::valido(byte.substr(3));
    }
    if (byte.starts_with("\xFF\xFE")) {
        return utf8::daUtf16(byte.substr(2), false);
    }
    if (byte.starts_with("\xFE\xFF")) {
        return utf8::daUtf16(byte.substr(2), true);
    }
    return daCp1252(byte);
}

std::string codifica(const std::vector<std::string>& righe, bool ultimaSenzaACapo) {
    std::string byte;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        byte += aCp1252(righe[i]);
        if (i + 1 < righe.size() || !ultimaSenzaACapo) {
            byte += "\r\n";
        }
    }
    return byte;
}

// The replacement keeps the permissions of the file it replaces; a new file
// gets the ones the process would give it.
mode_t permessiPer(const std::filesystem::path& percorso) {
    struct stat esistente {};
    if (::stat(percorso.c_str(), &esistente) == 0) {
        return esistente.st_mode & 07777;
    }
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

int scriviTutto(int fd, std::string_view byte) {
    while (!byte.empty()) {
        const ssize_t scritti = ::write(fd, byte.data(), byte.size());
        if (scritti < 0 && errno == EINTR) {
            continue;
        }
        if (scritti < 0) {
            return errno;
        }
        byte.remove_prefix(static_cast<std::size_t>(scritti));
    }
    return 0;
}

// Writes the bytes to a fresh file beside the target, named like
// ".rete.dri.a1B2c3"; returns 0 or the errno of the failing step, and the
// name of the file when one was created.
int scriviTemporaneo(const std::filesystem::path& percorso, std::string_view byte,
                     std::string& temporaneo) {
    const mode_t permessi = permessiPer(percorso);
    std::string modello =
        (percorso.parent_path() / ("." + percorso.filename().string() + ".XXXXXX")).string();
    Descrittore file(::mkstemp(modello.data()));
    if (file.fd() < 0) {
        return errno;
    }
    temporaneo = modello;
    if (::fchmod(file.fd(), permessi) != 0) {
        return errno;
    }
    if (const int errore = scriviTutto(file.fd(), byte); errore != 0) {
        return errore;
    }
    if (::fsync(file.fd()) != 0) {
        return errno;
    }
    return file.chiudi();
}

} // namespace

TestoLetto leggiFileTesto(const std::filesystem::path& percorso) {
    return dividiInRighe(decodifica(leggiByte(percorso)));
}

void leggiFileRete(const std::filesystem::path& percorso, Documento& documento) {
    TestoLetto letto = leggiFileTesto(percorso);
    documento.sostituisciTutto(std::move(letto.righe), letto.ultimaSenzaACapo);
}

void scriviFileTesto(const std::filesystem::path& percorso, const std::vector<std::string>& righe,
                     bool ultimaSenzaACapo) {
    scriviFileByte(percorso, codifica(righe, ultimaSenzaACapo));
}

void scriviFileByte(const std::filesystem::path& percorso, std::string_view byte) {
    // Saving through a symbolic link replaces the file it points to, not the link.
    std::error_code esito;
    std::filesystem::path destinazione = percorso;
    if (std::filesystem::is_symlink(percorso, esito)) {
        destinazione = std::filesystem::weakly_canonical(percorso, esito);
        if (esito) {
            throw erroreScrittura(percorso, esito.value()); // a circular link, for one
        }
    }
    std::string temporaneo;
    int errore = scriviTemporaneo(destinazione, byte, temporaneo);
    if (errore == 0 && ::rename(temporaneo.c_str(), destinazione.c_str()) != 0) {
        errore = errno;
    }
    if (errore != 0) {
        if (!temporaneo.empty()) {
            ::unlink(temporaneo.c_str());
        }
        throw erroreScrittura(percorso, errore);
    }
}

void scriviFileRete(const std::filesystem::path& percorso, const Documento& documento) {
    scriviFileTesto(percorso, documento.righe(), documento.ultimaSenzaACapo());
}

} // namespace bv
