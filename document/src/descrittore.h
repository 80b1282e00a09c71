// A file descriptor that is closed when it goes out of scope, and the texts
// of the read and write failures that name the file.
#pragma once

#include <filesystem>
#include <string>

#include "common/errori.h"

namespace bv {

class Descrittore {
  public:
    explicit Descrittore(int fd) : fd_(fd) {}
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    ~Descrittore();
    int fd() const { return fd_; }
    // Returns the errno of a failed close, 0 on success.
    int chiudi();

  private:
    int fd_;
};

// The system's text for an errno value.
std::string motivo(int codice);

Errore erroreLettura(const std::filesystem::path& percorso, const std::string& perche);
Errore erroreScrittura(const std::filesystem::path& percorso, const std::string& perche);

} // namespace bv
