// Temporary test folders and raw file bytes.
#include "cartella_prova.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bv::prova {

// Makes a uniquely named folder on construction and deletes it with its contents on destruction,
// so the files of one test never meet those of another. The free functions move whole files as raw
// bytes, with no line-end translation, and throw std::runtime_error when the file cannot be opened
// or written.
CartellaProva::CartellaProva() {
    std::string modello = (std::filesystem::temp_directory_path() / "brennvale-XXXXXX").string();
    // mkdtemp replaces the six X's inside the buffer it is given, so percorso_ can be set only
    // after the call.
    if (::mkdtemp(modello.data()) == nullptr) {
        throw std::runtime_error("mkdtemp non riuscito");
    }
    percorso_ = modello;
}

CartellaProva::~CartellaProva() {
    std::error_code ignorato;
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the test program.
    std::filesystem::remove_all(percorso_, ignorato);
}

std::vector<std::string> CartellaProva::contenuto() const {
    std::vector<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(percorso_)) {
        nomi.push_back(voce.path().filename().string());
    }
    // directory_iterator gives names in no fixed order; sorting lets tests compare with a literal
    // list.
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

std::string leggiByte(const std::filesystem::path& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    if (!file) {
        throw std::runtime_error("impossibile aprire " + percorso.string());
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void scriviByte(const std::filesystem::path& percorso, const std::string& byte) {
    std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
    file.write(byte.data(), static_cast<std::streamsize>(byte.size()));
    if (!file) {
        throw std::runtime_error("impossibile scrivere " + percorso.string());
    }
}

} // namespace bv::prova
