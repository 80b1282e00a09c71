// The undo history keeps what it may and forgets the oldest steps first,
// whichever bound, steps or bytes, is reached first.
#include "storia_modifiche.h"

#include <gtest/gtest.h>

#include <string>

namespace bv {
namespace {

// A network state told apart by its node counter, with `righe` lines of
// `lunghezza` characters.
StatoRete stato(int numero, std::size_t righe = 1, std::size_t lunghezza = 100) {
    StatoRete s;
    s.righe.assign(righe, std::string(lunghezza, 'x'));
    s.numeroNodi = numero;
    return s;
}

// Undoes everything: the node counters of the states given back, newest first.
std::vector<int> annullaTutto(StoriaModifiche& storia, int attuale) {
    std::vector<int> numeri;
    while (auto indietro = storia.annulla(stato(attuale))) {
        attuale = indietro->numeroNodi;
        numeri.push_back(attuale);
    }
    return numeri;
}

TEST(StoriaModifiche, DimenticaIPassiPiuVecchiOltreIlNumeroMassimo) {
    StoriaModifiche storia(3, std::size_t{1} << 30);
    for (int passo = 1; passo <= 5; ++passo) {
        storia.registra(stato(passo));
    }
    EXPECT_EQ(storia.passiDaAnnullare(), 3U);
    EXPECT_EQ(annullaTutto(storia, 6), (std::vector<int>{5, 4, 3}));
    // Everything undone can be redone, in order.
    std::vector<int> avanti;
    int attuale = 3;
    while (auto dopo = storia.ripristina(stato(attuale))) {
        attuale = dopo->numeroNodi;
        avanti.push_back(attuale);
    }
    EXPECT_EQ(avanti, (std::vector<int>{4, 5, 6}));
}

TEST(StoriaModifiche, DimenticaIPassiPiuVecchiOltreIByte) {
    // Steps of about 13 kB each (100 lines of 100 characters) within 45 kB:
    // three of them fit.
    StoriaModifiche storia(100, 45'000);
    for (int passo = 1; passo <= 6; ++passo) {
        storia.registra(stato(passo, 100, 100));
        EXPECT_LE(storia.byteOccupati(), 45'000U) << passo;
    }
    EXPECT_EQ(annullaTutto(storia, 7), (std::vector<int>{6, 5, 4}));
}

TEST(StoriaModifiche, UnSoloPassoEnormeSiAnnullaComunque) {
    StoriaModifiche storia(100, 1'000);
    storia.registra(stato(1, 100, 100));
    storia.registra(stato(2, 100, 100));
    EXPECT_EQ(annullaTutto(storia, 3), (std::vector<int>{2}));
}

TEST(StoriaModifiche, UnaNuovaModificaCancellaIPassiDaRipristinareEILoroPeso) {
    StoriaModifiche storia;
    storia.registra(stato(1, 100, 100));
    const std::size_t unPasso = storia.byteOccupati();
    ASSERT_TRUE(storia.annulla(stato(2, 100, 100)));
    storia.registra(stato(3, 100, 100));
    EXPECT_EQ(storia.byteOccupati(), unPasso);
    EXPECT_FALSE(storia.ripristina(stato(4)));
    storia.svuota();
    EXPECT_EQ(storia.byteOccupati(), 0U);
    EXPECT_FALSE(storia.annulla(stato(5)));
}

} // namespace
} // namespace bv
