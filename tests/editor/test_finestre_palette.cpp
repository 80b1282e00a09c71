// The main window's palette as painted: twelve captions, each under its own
// tool and apart from its neighbours, in the faces the program uses.
#include "didascalie_strumenti.h"
#include "finestre_prova.h"

#include "editor/caratteri.h"

#include <gtest/gtest.h>

namespace bv::test {
namespace {

TEST(PaletteFinestraPrincipale, OgniDidascaliaSottoIlSuoStrumentoEStaccataDallaVicina) {
    applicazioneWidget();
    registraCaratteriSostitutivi();
    FinestreProva finestre;
    const FilaDiStrumenti File[] = {
        {{"NuovaReteIMG", "Nuova"}, {"ApriReteIMG", "Apri"}, {"SalvaReteIMG", "Salva"}},
        {{"CambiaSfondoIMG", "Cam.Img"},
         {"SalvaDisegnoIMG", "Sal.Img"},
         {"StampaReteIMG", "Sta-Img"}},
        {{"ModificaNodiIMG", "ModNod"},
         {"ModificaArchiIMG", "ModArc"},
         {"CalcolaReteIMG", "Calcola"}},
        {{"MostraProprietaIMG", "Dettagli"},
         {"NascondiProprietaIMG", "Nascondi"},
         {"InfoIMG", "Inform."}},
    };
    for (const FilaDiStrumenti& fila : File) {
        SCOPED_TRACE(fila.front().didascalia);
        verificaFilaDiDidascalie(finestre.menu, fila);
    }
}

} // namespace
} // namespace bv::test
