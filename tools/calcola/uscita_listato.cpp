// The listing of brennvale-calcola on standard output or in the file of -o.
#include "uscita_listato.h"

#include "uscita.h"
#include "uscite.h"

#include "document/file_rete.h"

#include <unistd.h>

#include <algorithm>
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

} // namespace

std::function<void(std::string_view)> UscitaListato::destinazione() {
    if (!file_) {
        return suStandardOutput;
    }
    return [this](std::string_view blocco) { testo_.append(blocco); };
}

void UscitaListato::concludi(bool completato) {
    if (!file_) {
        return;
    }
    if (completato) {
        scriviUscita(*file_, byteDelFile(testo_));
    } else {
        suStandardOutput(testo_);
    }
    testo_.clear();
    testo_.shrink_to_fit();
}

} // namespace bv
