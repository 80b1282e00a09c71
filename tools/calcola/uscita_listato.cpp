// The listing of brennvale-calcola on standard output or in the file of -o.
#include "uscita_listato.h"

#include "uscita.h"
#include "uscite.h"

#include "document/file_rete.h"

#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <iostream>

namespace bv {
namespace {

std::string byteDelFile(std::string_view testo) {
    std::string byte;
    byte.reserve(testo.size() + static_cast<std::size_t>(std::count(testo.begin(), testo.end(), '\n')));
    while (!testo.empty()) {
        const std::size_t fine = testo.find('\n');
        byte += aCp1252(testo.substr(0, fine));
        byte += "\r\n";
        testo.remove_prefix(fine == std::string_view::npos ? testo.size() : fine + 1);
    }
    return byte;
}

// A failed write stops the run at once, with the reason errno still holds.
// Blocks hold whole lines; on a terminal each goes through the quoting of
// file text, so a network's name cannot drive the terminal.
void suStandardOutput(std::string_view blocco) {
    static const bool terminale = ::isatty(STDOUT_FILENO) != 0;
    if (terminale) {
        while (!blocco.empty()) {
            const std::size_t fine = std::min(blocco.find('\n'), blocco.size());
            std::cout << rigaSulTerminale(std::string(blocco.substr(0, fine))) << '\n';
            blocco.remove_prefix(std::min(fine + 1, blocco.size()));
        }
    } else {
        std::cout.write(blocco.data(), static_cast<std::streamsize>(blocco.size()));
    }
    verificaStandardOutput();
}

// The lines of a failed run, read back from the bytes of the file, go to
// standard output as the run made them: whole lines, without CR, in UTF-8.
class RigheDalFile {
  public:
    void aggiungi(std::string_view byte) {
        resto_.append(byte);
        const std::size_t ultima = resto_.rfind('\n');
        if (ultima != std::string::npos) {
            suStandardOutput(testo(std::string_view(resto_).substr(0, ultima + 1)));
            resto_.erase(0, ultima + 1);
        }
    }
    void concludi() {
        if (!resto_.empty()) {
            suStandardOutput(testo(resto_) + '\n');
        }
    }

  private:
    static std::string testo(std::string_view byte) {
        std::string senzaCr;
        senzaCr.reserve(byte.size());
        std::copy_if(byte.begin(), byte.end(), std::back_inserter(senzaCr),
                     [](char c) { return c != '\r'; });
        return daCp1252(senzaCr);
    }

    std::string resto_;
};

} // namespace

UscitaListato::UscitaListato(std::optional<std::string> file) : file_(std::move(file)) {
    if (file_ && !eStandardOutput(*file_)) {
        inScrittura_ = std::make_unique<FileInSostituzione>(*file_);
    }
}

std::function<void(std::string_view)> UscitaListato::destinazione() {
    if (!file_) {
        return suStandardOutput;
    }
    return [this](std::string_view blocco) { ricevi(blocco); };
}

void UscitaListato::ricevi(std::string_view blocco) {
    const std::string byte = byteDelFile(blocco);
    if (inScrittura_) {
        inScrittura_->scrivi(byte);
    } else {
        byte_ += byte;
    }
}

void UscitaListato::concludi(bool completato) {
    if (!file_) {
        return;
    }
    if (completato) {
        if (inScrittura_) {
            inScrittura_->concludi();
        } else {
            scriviUscita(*file_, byte_);
        }
    } else {
        RigheDalFile righe;
        if (inScrittura_) {
            inScrittura_->rileggi([&righe](std::string_view byte) { righe.aggiungi(byte); });
        } else {
            righe.aggiungi(byte_);
        }
        righe.concludi();
    }
    inScrittura_.reset();
    byte_.clear();
    byte_.shrink_to_fit();
}

} // namespace bv
