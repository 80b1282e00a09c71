// Saving a text file: the new bytes go to a temporary file beside the target
// and replace it by a rename only once all of them are on disk, so a failure
// at any point leaves the old file as it was.
#include "document/file_rete.h"

#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "descrittore.h"

namespace bv {

namespace {

// A file the user may change in a folder where he may not create files.
const char* const CartellaNonScrivibile =
    "la cartella non permette di crearvi file, e il salvataggio scrive il nuovo contenuto in un "
    "file temporaneo accanto al vecchio prima di sostituirlo";

// The longest chain of symbolic links followed, as the kernel does.
constexpr int CollegamentiMassimi = 40;

// Saving through a symbolic link replaces the file it points to, not the
// link; a dangling link names the file to create.
std::filesystem::path fileCollegato(const std::filesystem::path& percorso) {
    std::filesystem::path destinazione = percorso;
    for (int salti = 0;; ++salti) {
        struct stat info {};
        if (::lstat(destinazione.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return destinazione;
        }
        if (salti == CollegamentiMassimi) {
            throw erroreScrittura(percorso, motivo(ELOOP));
        }
        std::error_code esito;
        const std::filesystem::path bersaglio = std::filesystem::read_symlink(destinazione, esito);
        if (esito) {
            throw erroreScrittura(percorso, motivo(esito.value()));
        }
        destinazione = bersaglio.is_absolute() ? bersaglio : destinazione.parent_path() / bersaglio;
    }
}

bool nelGruppo(gid_t gruppo) {
    if (gruppo == ::getegid()) {
        return true;
    }
    const int quanti = ::getgroups(0, nullptr);
    std::vector<gid_t> gruppi(quanti > 0 ? static_cast<std::size_t>(quanti) : 0);
    const int letti = ::getgroups(quanti, gruppi.data());
    for (int i = 0; i < letti; ++i) {
        if (gruppi[static_cast<std::size_t>(i)] == gruppo) {
            return true;
        }
    }
    return false;
}

// The write bit of the class the user falls in (owner, group, others). The
// bits decide for the superuser too: a file marked read-only, or another
// user's file, is not replaced behind its owner's back.
bool scrivibile(const struct stat& info) {
    if (info.st_uid == ::geteuid()) {
        return (info.st_mode & S_IWUSR) != 0;
    }
    if (nelGruppo(info.st_gid)) {
        return (info.st_mode & S_IWGRP) != 0;
    }
    return (info.st_mode & S_IWOTH) != 0;
}

// A rename would turn a device or a pipe into a plain file, split a hard
// link, or replace a file the user may not change: refuse those.
void verificaSostituibile(const std::filesystem::path& percorso, const struct stat& info) {
    if (!S_ISREG(info.st_mode)) {
        throw erroreScrittura(percorso, "non è un file regolare");
    }
    if (info.st_nlink > 1) {
        throw erroreScrittura(
            percorso, "il file ha più nomi (collegamenti fisici) e il salvataggio li separerebbe");
    }
    if (!scrivibile(info)) {
        throw erroreScrittura(percorso, motivo(EACCES));
    }
}

// ".rete.dri.a1B2c3" beside the target; a long name is shortened, at a
// character boundary, so that the temporary name fits the 255-byte limit.
std::string modelloTemporaneo(const std::filesystem::path& destinazione) {
    constexpr std::size_t Aggiunti = 1 + 7; // "." before, ".XXXXXX" after
    std::string nome = destinazione.filename().string();
    if (nome.size() + Aggiunti > NAME_MAX) {
        std::size_t taglio = NAME_MAX - Aggiunti;
        while (taglio > 0 && (static_cast<unsigned char>(nome[taglio]) & 0xC0) == 0x80) {
            --taglio;
        }
        nome.resize(taglio);
    }
    return (destinazione.parent_path() / ("." + nome + ".XXXXXX")).string();
}

// The name of the temporary file being written, where a signal handler can
// read it: a fixed buffer, and a flag set only while the name is whole.
char temporaneoInCorso[PATH_MAX];
volatile std::sig_atomic_t temporaneoPresente = 0;

// The temporary file, removed unless it has been renamed over the target.
class Temporaneo {
  public:
    explicit Temporaneo(std::string nome) : nome_(std::move(nome)) {
        if (nome_.size() < sizeof temporaneoInCorso) {
            std::memcpy(temporaneoInCorso, nome_.c_str(), nome_.size() + 1);
            temporaneoPresente = 1;
        }
    }
    Temporaneo(const Temporaneo&) = delete;
    Temporaneo& operator=(const Temporaneo&) = delete;
    ~Temporaneo() {
        if (!nome_.empty()) {
            ::unlink(nome_.c_str());
        }
        temporaneoPresente = 0;
    }
    const std::string& nome() const { return nome_; }
    void rinominato() {
        temporaneoPresente = 0;
        nome_.clear();
    }

  private:
    std::string nome_;
};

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

std::string nomeGruppo(gid_t gruppo) {
    std::vector<char> spazio(4096);
    struct group voce {};
    struct group* trovato = nullptr;
    if (::getgrgid_r(gruppo, &voce, spazio.data(), spazio.size(), &trovato) == 0 &&
        trovato != nullptr) {
        return citazione(trovato->gr_name);
    }
    return std::to_string(gruppo);
}

// The replacement keeps the permissions, owner and group of the file it
// replaces; a new file gets the permissions the process would give it (and
// the group a shared folder gives its files). Only the superuser can give a
// file to another user: a member of the group saving a colleague's file
// becomes its owner and keeps its group. Returns why it failed, or "".
std::string comeIlVecchio(int fd, const struct stat* vecchio) {
    if (vecchio == nullptr) {
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        return ::fchmod(fd, 0666 & ~maschera) == 0 ? "" : motivo(errno);
    }
    struct stat nuovo {};
    if (::fstat(fd, &nuovo) != 0) {
        return motivo(errno);
    }
    if ((nuovo.st_uid != vecchio->st_uid || nuovo.st_gid != vecchio->st_gid) &&
        ::fchown(fd, vecchio->st_uid, vecchio->st_gid) != 0) {
        if (errno != EPERM) {
            return motivo(errno);
        }
        if (nuovo.st_gid != vecchio->st_gid &&
            ::fchown(fd, static_cast<uid_t>(-1), vecchio->st_gid) != 0) {
            return errno != EPERM ? motivo(errno)
                                  : "il file appartiene al gruppo " + nomeGruppo(vecchio->st_gid) +
                                        ", di cui l'utente non fa parte: salvandolo il file "
                                        "perderebbe il suo gruppo";
        }
    }
    return ::fchmod(fd, vecchio->st_mode & 07777) == 0 ? "" : motivo(errno);
}

// A folder with the sticky bit (as shared folders often have) lets only
// the owner of a file replace it.
std::string motivoRinomina(int codice, const std::filesystem::path& destinazione,
                           const struct stat* vecchio) {
    struct stat cartella {};
    const std::filesystem::path nome =
        destinazione.has_parent_path() ? destinazione.parent_path() : ".";
    if (codice == EPERM && vecchio != nullptr && vecchio->st_uid != ::geteuid() &&
        ::stat(nome.c_str(), &cartella) == 0 && (cartella.st_mode & S_ISVTX) != 0) {
        return "la cartella permette di sostituire soltanto i propri file (permesso \"sticky\") "
               "e il file è di un altro utente";
    }
    return motivo(codice);
}

// The rename is only durable once the folder that holds the name is synced.
int sincronizzaCartella(const std::filesystem::path& destinazione) {
    const std::filesystem::path cartella =
        destinazione.has_parent_path() ? destinazione.parent_path() : ".";
    Descrittore fd(::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd() < 0) {
        return errno;
    }
    // Some file systems cannot sync a folder; the rename itself has happened.
    if (::fsync(fd.fd()) != 0 && errno != EINVAL) {
        return errno;
    }
    return fd.chiudi();
}

} // namespace

namespace {

// Lines from `prima` on, encoded and each followed by CR LF (but the last
// when ultimaSenzaACapo), appended to `byte` until it holds `almeno` bytes or
// the lines end; returns the next line to encode.
std::size_t aggiungiRighe(std::string& byte, std::size_t prima, std::size_t quante,
                          const RigaDaScrivere& riga, bool ultimaSenzaACapo, std::size_t almeno) {
    std::size_t i = prima;
    for (; i < quante && byte.size() < almeno; ++i) {
        byte += aCp1252(riga(i));
        if (i + 1 < quante || !ultimaSenzaACapo) {
            byte += "\r\n";
        }
    }
    return i;
}

} // namespace

std::string byteFileTesto(const std::vector<std::string>& righe, bool ultimaSenzaACapo) {
    std::string byte;
    aggiungiRighe(
        byte, 0, righe.size(), [&righe](std::size_t i) { return std::string_view(righe[i]); },
        ultimaSenzaACapo, std::string::npos);
    return byte;
}

void scriviFileTesto(const std::filesystem::path& percorso, const std::vector<std::string>& righe,
                     bool ultimaSenzaACapo) {
    scriviFileByte(percorso, byteFileTesto(righe, ultimaSenzaACapo));
}

void scriviFileTesto(const std::filesystem::path& percorso, std::size_t quante,
                     const RigaDaScrivere& riga, bool ultimaSenzaACapo) {
    constexpr std::size_t Blocco = std::size_t{1} << 16;
    std::string blocco;
    std::size_t prossima = 0;
    scriviFileABlocchi(percorso, [&]() -> std::string_view {
        blocco.clear();
        prossima = aggiungiRighe(blocco, prossima, quante, riga, ultimaSenzaACapo, Blocco);
        return blocco;
    });
}

bool stessoFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::filesystem::path fileA = fileCollegato(a);
    const std::filesystem::path fileB = fileCollegato(b);
    struct stat infoA {};
    struct stat infoB {};
    const bool esisteA = ::stat(fileA.c_str(), &infoA) == 0;
    const bool esisteB = ::stat(fileB.c_str(), &infoB) == 0;
    if (esisteA || esisteB) {
        return esisteA && esisteB && infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
    }
    std::error_code erroreA;
    std::error_code erroreB;
    // Absolute first: a relative name with no existing folder in it would
    // stay relative, and "x.txt" would differ from "./x.txt".
    const std::filesystem::path nomeA =
        std::filesystem::weakly_canonical(std::filesystem::absolute(fileA), erroreA);
    const std::filesystem::path nomeB =
        std::filesystem::weakly_canonical(std::filesystem::absolute(fileB), erroreB);
    return !erroreA && !erroreB && nomeA == nomeB;
}

void rimuoviTemporaneoInCorso() noexcept {
    if (temporaneoPresente != 0) {
        ::unlink(temporaneoInCorso);
    }
}

void scriviFileByte(const std::filesystem::path& percorso, std::string_view byte) {
    scriviFileABlocchi(percorso, [byte]() mutable { return std::exchange(byte, {}); });
}

void scriviFileABlocchi(const std::filesystem::path& percorso, const BloccoDaScrivere& prossimo) {
    FileInSostituzione file(percorso);
    for (std::string_view blocco = prossimo(); !blocco.empty(); blocco = prossimo()) {
        file.scrivi(blocco);
    }
    file.concludi();
}

struct FileInSostituzione::Stato {
    std::filesystem::path percorso;
    std::filesystem::path destinazione;
    struct stat vecchio {};
    bool esiste = false;
    std::optional<Descrittore> file;
    // Declared after the descriptor, so the name goes before the file closes.
    std::optional<Temporaneo> temporaneo;
};

FileInSostituzione::FileInSostituzione(const std::filesystem::path& percorso)
    : stato_(std::make_unique<Stato>()) {
    Stato& s = *stato_;
    s.percorso = percorso;
    s.destinazione = fileCollegato(percorso);
    s.esiste = ::stat(s.destinazione.c_str(), &s.vecchio) == 0;
    if (s.esiste) {
        verificaSostituibile(percorso, s.vecchio);
    }
    std::string modello = modelloTemporaneo(s.destinazione);
    s.file.emplace(::mkstemp(modello.data()));
    if (s.file->fd() < 0) {
        const int codice = errno;
        throw erroreScrittura(percorso,
                              codice == EACCES && s.esiste ? CartellaNonScrivibile : motivo(codice));
    }
    s.temporaneo.emplace(modello);
    if (const std::string perche = comeIlVecchio(s.file->fd(), s.esiste ? &s.vecchio : nullptr);
        !perche.empty()) {
        throw erroreScrittura(percorso, perche);
    }
}

FileInSostituzione::~FileInSostituzione() = default;

void FileInSostituzione::scrivi(std::string_view byte) {
    if (const int errore = scriviTutto(stato_->file->fd(), byte); errore != 0) {
        throw erroreScrittura(stato_->percorso, motivo(errore));
    }
}

void FileInSostituzione::rileggi(const std::function<void(std::string_view)>& blocco) const {
    std::string spazio(std::size_t{1} << 16, '\0');
    for (off_t dove = 0;;) {
        const ssize_t letti = ::pread(stato_->file->fd(), spazio.data(), spazio.size(), dove);
        if (letti < 0 && errno == EINTR) {
            continue;
        }
        if (letti < 0) {
            throw erroreLettura(stato_->temporaneo->nome(), motivo(errno));
        }
        if (letti == 0) {
            return;
        }
        blocco(std::string_view(spazio.data(), static_cast<std::size_t>(letti)));
        dove += letti;
    }
}

void FileInSostituzione::concludi() {
    Stato& s = *stato_;
    int errore = 0;
    if (::fsync(s.file->fd()) != 0) {
        errore = errno;
    }
    if (errore == 0) {
        errore = s.file->chiudi();
    }
    if (errore != 0) {
        throw erroreScrittura(s.percorso, motivo(errore));
    }
    if (::rename(s.temporaneo->nome().c_str(), s.destinazione.c_str()) != 0) {
        throw erroreScrittura(s.percorso,
                              motivoRinomina(errno, s.destinazione, s.esiste ? &s.vecchio : nullptr));
    }
    s.temporaneo->rinominato();
    if (const int sincronia = sincronizzaCartella(s.destinazione); sincronia != 0) {
        throw erroreScrittura(s.percorso, motivo(sincronia));
    }
}

} // namespace bv
