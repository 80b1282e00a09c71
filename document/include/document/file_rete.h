// Reading and writing network files (*.dri) and other text files of the
// program: Windows-1252 without byte-order mark, CR LF after every line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/documento.h"

namespace bv {

struct TestoLetto {
    std::vector<std::string> righe; // UTF-8
    bool ultimaSenzaACapo = false;
};

// Limits of what is read as a text file. A network of 100000 nodes and as
// many pipes is about 3 million lines and 30 MB; beyond these limits a file
// is refused before memory is spent on it.
inline constexpr std::size_t DimensioneMassimaFile = std::size_t{64} << 20; // 64 MB
inline constexpr std::size_t RigheMassime = 8'000'000;

// Reads a whole text file: a UTF-8 or UTF-16 (LE/BE) byte-order mark selects
// that encoding, otherwise Windows-1252. CR, LF and CR LF end a line.
// Only a regular file within the limits above is read (a pipe or a device is
// refused without waiting on it). Throws bv::Errore with a message naming
// the file when it cannot be read.
TestoLetto leggiFileTesto(const std::filesystem::path& percorso);

// The same for a file written by another program (an EPANET .inp): without
// a byte-order mark, bytes that are valid UTF-8 are read as UTF-8, others
// as Windows-1252.
TestoLetto leggiFileTestoAltroProgramma(const std::filesystem::path& percorso);

// The text of a file's bytes, decoded and split as leggiFileTesto does.
TestoLetto testoDaByte(std::string_view byte);

// Whether writing `a` and writing (or reading) `b` would reach the same file:
// the same file through a link, a hard link or another spelling of its path,
// and, for files not yet there, the same name in the same folder.
bool stessoFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Throws bv::Errore when the file to write is the file that was read.
void verificaFileDiversi(const std::filesystem::path& scritto, const std::filesystem::path& letto);

// Removes the temporary file of the save under way, if any; safe to call
// from a signal handler, so that Ctrl+C or a SIGTERM during a save leaves
// no temporary file behind.
void rimuoviTemporaneoInCorso() noexcept;

// Reads a file into the document; the document is untouched when reading fails.
void leggiFileRete(const std::filesystem::path& percorso, Documento& documento);

// Writes lines in Windows-1252 ("?" for characters the code page lacks), each
// followed by CR LF unless it is the last and ultimaSenzaACapo is set. The
// bytes go to a temporary file in the same folder, renamed over the target
// only when all of them were written (through a symbolic link, also a
// dangling one, over the file it points to), and the folder is synced. Only
// a regular file with one name, whose permission bits let the user write it,
// is replaced, and it keeps its permissions, owner and group; the file of
// another member of its group becomes the user's, keeping group and
// permissions. A failure leaves the old file intact and throws bv::Errore
// naming the file and saying why.
void scriviFileTesto(const std::filesystem::path& percorso, const std::vector<std::string>& righe,
                     bool ultimaSenzaACapo = false);
void scriviFileRete(const std::filesystem::path& percorso, const Documento& documento);
// The same for `quante` lines produced one at a time, `riga(i)` giving line
// i (valid until the next call): the file is written in blocks as the lines
// come, so a long text is never held whole.
using RigaDaScrivere = std::function<std::string_view(std::size_t)>;
void scriviFileTesto(const std::filesystem::path& percorso, std::size_t quante,
                     const RigaDaScrivere& riga, bool ultimaSenzaACapo = false);
// The same safe replacement for bytes that are already encoded.
void scriviFileByte(const std::filesystem::path& percorso, std::string_view byte);
// And for bytes produced block by block: `prossimo()` gives the next block
// (valid until the next call), an empty one after the last. A block that
// cannot be produced (an exception) leaves the old file as it was.
using BloccoDaScrivere = std::function<std::string_view()>;
void scriviFileABlocchi(const std::filesystem::path& percorso, const BloccoDaScrivere& prossimo);
// The same replacement for a writer that hands over its bytes as it makes
// them: the checks of the old file and the temporary file come at
// construction, `scrivi` appends, `concludi` puts the new file in place.
// Destroyed before `concludi` (a failure, an exception), it removes the
// temporary file and the old file stays as it was. Every method throws
// bv::Errore naming the file and saying why.
class FileInSostituzione {
  public:
    explicit FileInSostituzione(const std::filesystem::path& percorso);
    FileInSostituzione(const FileInSostituzione&) = delete;
    FileInSostituzione& operator=(const FileInSostituzione&) = delete;
    ~FileInSostituzione();
    void scrivi(std::string_view byte);
    void concludi();
    // The bytes written so far, read back from the temporary file, in
    // blocks; for a writer that must show them elsewhere when it gives up.
    void rileggi(const std::function<void(std::string_view)>& blocco) const;

  private:
    struct Stato;
    std::unique_ptr<Stato> stato_;
};
// The bytes scriviFileTesto writes.
std::string byteFileTesto(const std::vector<std::string>& righe, bool ultimaSenzaACapo = false);

// Windows-1252 <-> UTF-8.
std::string daCp1252(std::string_view byte);
std::string aCp1252(std::string_view utf8);

// One character at a time, for writers that escape characters one by one:
// the code point of the UTF-8 sequence at pos (U+FFFD for a malformed one),
// moving pos past it; and the Windows-1252 byte of a code point, if any.
char32_t leggiCodiceUtf8(std::string_view utf8, std::size_t& pos);
std::optional<char> byteCp1252(char32_t codice);

} // namespace bv
