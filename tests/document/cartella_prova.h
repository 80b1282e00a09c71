// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends; and raw byte access to its files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bv::prova {

class CartellaProva {
  public:
    CartellaProva();
    ~CartellaProva();
    CartellaProva(const CartellaProva&) = delete;
    CartellaProva& operator=(const CartellaProva&) = delete;

    const std::filesystem::path& percorso() const { return percorso_; }
    std::filesystem::path file(const std::string& nome) const { return percorso_ / nome; }
    // Names of the files now in the folder, sorted.
    std::vector<std::string> contenuto() const;

  private:
    std::filesystem::path percorso_;
};

std::string leggiByte(const std::filesystem::path& percorso);
void scriviByte(const std::filesystem::path& percorso, const std::string& byte);

} // namespace bv::prova
