// The captions under a row of tools, measured as painted: the columns where a
// caption's text leaves ink, in its window's coordinates.
#pragma once

#include <QWidget>

#include <vector>

namespace bv::test {

struct StrumentoConDidascalia {
    const char* strumento; // the tool's object name
    const char* didascalia;
};

using FilaDiStrumenti = std::vector<StrumentoConDidascalia>;

// Each caption is shown whole, and its ink lies under its own tool, centred
// on it, with blank columns between it and its neighbour on the left.
void verificaFilaDiDidascalie(QWidget& finestra, const FilaDiStrumenti& fila);

} // namespace bv::test
