// The busy pointer over the whole program while a calculation runs (the
// windows still answer meanwhile), given back while the user reads a notice.
#pragma once

namespace bv {

class CursoreOccupato {
  public:
    CursoreOccupato();
    ~CursoreOccupato();
    CursoreOccupato(const CursoreOccupato&) = delete;
    CursoreOccupato& operator=(const CursoreOccupato&) = delete;
};

// Inside a CursoreOccupato: the ordinary pointer for the time of a message box.
class CursoreNormale {
  public:
    CursoreNormale();
    ~CursoreNormale();
    CursoreNormale(const CursoreNormale&) = delete;
    CursoreNormale& operator=(const CursoreNormale&) = delete;
};

} // namespace bv
