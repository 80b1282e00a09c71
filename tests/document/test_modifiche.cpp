// Changing a node or the pipes between two nodes: the look-up must read the
// record the user means, and the write-back must change exactly the lines it
// owns, shifting or inserting only where the record grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/documento.h"
#include "document/modifiche.h"

namespace bv {
namespace {

using Righe = std::vector<std::string>;

// Twelve lines with the values at odd offsets: number +1, flow +7, reservoir flag +9, pump +11.
// Tests below patch single lines through these offsets, so a line added here would shift what they
// change.
Righe nodo(const std::string& numero, const std::string& serbatoio, const std::string& pompa) {
    return {"---NODO---", numero,  "X",         "100",     "Y",     "200",
            "Port. Usc",  "0,002", "Serbatoio", serbatoio, "Pompa", pompa};
}

// Fourteen lines, again with values at odd offsets: ends +3 and +5, length +7, roughness +9,
// diameter +11, exponent +13. The exponent is free text, which lets tests pass values that match
// no material.
Righe arco(const std::string& numero, const std::string& da, const std::string& a,
           const std::string& lunghezza, const std::string& esponente) {
    return {"---ARCO---",   numero,    "nodo iniziale", da,   "nodo finale", a,
            "Lunghezz mtr", lunghezza, "scabrezza",     "90", "diametro mm", "150",
            "materiale m",  esponente};
}

Righe unisci(std::initializer_list<Righe> parti) {
    Righe tutte;
    for (const Righe& parte : parti) {
        tutte.insert(tutte.end(), parte.begin(), parte.end());
    }
    return tutte;
}

Documento documento(const Righe& righe) {
    Documento d;
    d.sostituisciTutto(righe, false);
    return d;
}

// The pair lands after the last line given, so wrap a single node before joining it with others.
// In nested calls the inner pair sits nearer the node.
Righe conCarico(Righe righe, const std::string& carico) {
    righe.insert(righe.end(), {"Carico", carico});
    return righe;
}

// --- node look-up ---

TEST(ValoriNodo, LeggeLeTreSpecieDiNodo) {
    // Node 2 takes 14 lines, so node 3 starts at 26, not 24; a look-up stepping by a fixed 12
    // lines would miss it.
    const Documento d = documento(unisci(
        {nodo("1", "no", "no"), conCarico(nodo("2", "si", "no"), "45"), nodo("3", "no", "2")}));
    EXPECT_EQ(valoriNodo(d, "1"), (ValoriNodo{"0,002", std::nullopt, std::nullopt}));
    EXPECT_EQ(valoriNodo(d, "2"), (ValoriNodo{"0,002", std::string("45"), std::nullopt}));
    EXPECT_EQ(valoriNodo(d, "3"), (ValoriNodo{"0,002", std::nullopt, std::string("2")}));
}

TEST(ValoriNodo, IlNumeroSiConfrontaComeTesto) {
    const Documento d = documento(nodo("3", "no", "no"));
    // No trimming and no numeric comparison: "03" has the value 3 but is a different text, so it
    // finds nothing.
    for (const char* numero : {"03", " 3", "3 ", ""}) {
        EXPECT_EQ(valoriNodo(d, numero), std::nullopt) << '"' << numero << '"';
    }
}

TEST(ValoriNodo, DiDueNodiConLoStessoNumeroValeIlPrimo) {
    Righe secondo = nodo("5", "no", "no");
    secondo[7] = "0,9";
    const Documento d = documento(unisci({nodo("5", "no", "no"), secondo}));
    EXPECT_EQ(valoriNodo(d, "5")->portata, "0,002");
}

TEST(ValoriNodo, UnSerbatoioDiventatoOrdinarioNonMostraIlVecchioCarico) {
    // The flag at +9 reads "no" while a head pair still follows at +12. The flag decides, so the
    // leftover 45 is not reported.
    const Documento d = documento(conCarico(nodo("4", "no", "no"), "45"));
    EXPECT_EQ(valoriNodo(d, "4")->carico, std::nullopt);
}

// --- node write-back ---

TEST(ScriviValoriNodo, UnSerbatoioNuovoSpostaDiDueOgniRigaSeguente) {
    // Node 1 grows from 12 to 14 lines, which moves node 2 from 12 to 14 and the arc from 24 to 26
    // with their contents intact.
    Documento d = documento(
        unisci({nodo("1", "no", "no"), nodo("2", "no", "no"), arco("1", "1", "2", "100", "2,00")}));
    const auto revisione = d.revisione();

    // Success yields 0 here, with the record at the top of the document, while a failed write
    // yields nullopt. Callers must test for a value, not for non-zero.
    EXPECT_EQ(scriviValoriNodo(d, "1", {"0,01", std::string("35,5"), std::nullopt}), 0u);

    Righe atteso = conCarico(nodo("1", "si", "no"), "35,5");
    atteso[7] = "0,01";
    EXPECT_EQ(d.righe(),
              unisci({atteso, nodo("2", "no", "no"), arco("1", "1", "2", "100", "2,00")}));
    EXPECT_GT(d.revisione(), revisione);
}

TEST(ScriviValoriNodo, OgniConfermaDiSerbatoioAggiungeUnaCoppia) {
    Documento d = documento(conCarico(nodo("1", "si", "no"), "45"));
    // The new head is inserted at +12 and +13 instead of replacing the old one, so 45 moves to +15
    // and the record reaches 16 lines. The look-up reads the nearest pair, hence 40.
    scriviValoriNodo(d, "1", {"0,002", std::string("40"), std::nullopt});
    EXPECT_EQ(d.righe(), conCarico(conCarico(nodo("1", "si", "no"), "40"), "45"));
    EXPECT_EQ(valoriNodo(d, "1")->carico, "40");
}

TEST(ScriviValoriNodo, DaSerbatoioAPompaLaVecchiaCoppiaResta) {
    Documento d =
        documento(unisci({conCarico(nodo("1", "si", "no"), "45"), nodo("2", "no", "no")}));
    scriviValoriNodo(d, "1", {"0,002", std::nullopt, std::string("2")});
    EXPECT_EQ(d.righe(), unisci({conCarico(nodo("1", "no", "2"), "45"), nodo("2", "no", "no")}));
    EXPECT_EQ(valoriNodo(d, "1"), (ValoriNodo{"0,002", std::nullopt, std::string("2")}));
}

TEST(ScriviValoriNodo, ValoriScrittiComeBattuti) {
    Documento d = documento(nodo("1", "no", "3"));
    // An optional holding an empty string is not the same as nullopt: the pump line becomes empty,
    // whereas nullopt would give "no". The empty flow is likewise written unchanged.
    scriviValoriNodo(d, "1", {"", std::nullopt, std::string("")});
    Righe atteso = nodo("1", "no", "");
    atteso[7] = "";
    EXPECT_EQ(d.righe(), atteso);
}

TEST(ScriviValoriNodo, ScriveSoloNelPrimoDiDueNodiUguali) {
    Documento d = documento(unisci({nodo("5", "no", "no"), nodo("5", "no", "no")}));
    scriviValoriNodo(d, "5", {"1", std::nullopt, std::string("1")});
    Righe primo = nodo("5", "no", "1");
    primo[7] = "1";
    EXPECT_EQ(d.righe(), unisci({primo, nodo("5", "no", "no")}));
}

TEST(ScriviValoriNodo, SenzaNodoONelRecordTroncoNonCambiaNulla) {
    // A node record cut short: its pump line would be the next record's marker.
    Righe tronco = nodo("7", "no", "no");
    // Eight lines keep the flow at +7 but not the flag or pump. Writing at +9 and +11 would
    // overwrite the number and X value of node 8.
    tronco.resize(8);
    tronco = unisci({tronco, nodo("8", "no", "no")});
    const Righe casi[] = {nodo("1", "no", "no"), tronco};
    for (const Righe& righe : casi) {
        Documento d = documento(righe);
        const auto revisione = d.revisione();
        // Number 9 is absent from both documents; 7 is absent from the first and cut short in the
        // second. Both situations give the same nullopt.
        for (const char* numero : {"9", "7"}) {
            EXPECT_EQ(scriviValoriNodo(d, numero, {"5", std::string("1"), std::string("1")}),
                      std::nullopt);
        }
        EXPECT_EQ(d.righe(), righe);
        // An unchanged revision shows that the refusal comes before any edit, even of the flow
        // line that the short record does have.
        EXPECT_EQ(d.revisione(), revisione);
    }
}

// --- arc look-up ---

TEST(ValoriArco, TrovaLArcoInEntrambiIVersi) {
    const Documento d = documento(arco("1", "4", "7", "250", "1,82"));
    // The ends come back as stored, 4 then 7, even when asked for as 7 and 4. The final 1 is the
    // material index for exponent "1,82".
    const ValoriArco atteso{"4", "7", "250", "90", "150", 1};
    EXPECT_EQ(valoriArco(d, "4", "7"), atteso);
    EXPECT_EQ(valoriArco(d, "7", "4"), atteso);
    EXPECT_EQ(valoriArco(d, "4", "07"), std::nullopt);
    EXPECT_EQ(valoriArco(d, "4", "4"), std::nullopt);
}

TEST(ValoriArco, DiDueArchiParalleliMostraLUltimo) {
    const Documento d =
        documento(unisci({arco("1", "2", "5", "100", "2,00"), arco("2", "3", "4", "1", "2,00"),
                          arco("3", "5", "2", "300", "1,78")}));
    // The third record wins although it runs from 5 to 2, so its own direction, length 300 and
    // material 2 are shown.
    EXPECT_EQ(valoriArco(d, "2", "5"), (ValoriArco{"5", "2", "300", "90", "150", 2}));
}

// The material follows the last parallel arc whose exponent is known.
TEST(ValoriArco, DiArchiParalleliIlMaterialeDellUltimoEsponenteNoto) {
    // The result can mix two records: length 300 comes from the second arc, while material 1 comes
    // from the first because "cemento" matches no exponent.
    const Documento d = documento(unisci({arco("1", "2", "5", "100", "1,82"),
                                          arco("2", "2", "5", "300", "cemento")}));
    EXPECT_EQ(valoriArco(d, "2", "5"), (ValoriArco{"2", "5", "300", "90", "150", 1}));
}

TEST(ValoriArco, UnEsponenteSconosciutoNonSceglieMateriale) {
    // Exponents are matched as text, so "2" is not "2,00" and "1,820" is not "1,82". The arc is
    // still found; just its material is empty.
    for (const char* esponente : {"2", "1,820", "---NODO---", ""}) {
        const Documento d = documento(arco("1", "1", "2", "100", esponente));
        EXPECT_EQ(valoriArco(d, "1", "2")->materiale, std::nullopt) << esponente;
    }
}

// --- arc write-back ---

TEST(ScriviValoriArchi, RiscriveOgniArcoTraIDueNodiNelVersoNuovo) {
    Documento d =
        documento(unisci({arco("1", "2", "5", "100", "2,00"), arco("2", "3", "4", "1", "2,00"),
                          arco("3", "5", "2", "300", "1,78")}));
    const auto revisione = d.revisione();

    EXPECT_EQ(scriviValoriArchi(d, "2", "5", {"5", "2", "120", "80", "200", 1}), 2u);

    Righe nuovo1 = arco("1", "5", "2", "120", "1,82");
    Righe nuovo3 = arco("3", "5", "2", "120", "1,82");
    nuovo1[9] = nuovo3[9] = "80";
    nuovo1[11] = nuovo3[11] = "200";
    EXPECT_EQ(d.righe(), unisci({nuovo1, arco("2", "3", "4", "1", "2,00"), nuovo3}));
    EXPECT_GT(d.revisione(), revisione);
}

TEST(ScriviValoriArchi, SenzaMaterialeLEsponenteResta) {
    Documento d = documento(arco("1", "1", "2", "100", "1,78"));
    // With no material chosen, +13 is left alone, so "1,78" survives while the length changes from
    // 100 to 7.
    scriviValoriArchi(d, "2", "1", {"1", "2", "7", "90", "150", std::nullopt});
    EXPECT_EQ(d.righe(), arco("1", "1", "2", "7", "1,78"));
}

TEST(ScriviValoriArchi, SenzaArcoNonCambiaNulla) {
    const Righe righe = arco("1", "1", "2", "100", "2,00");
    Documento d = documento(righe);
    const auto revisione = d.revisione();
    // Finding no arc is a normal outcome: the count is 0 and the revision does not move.
    EXPECT_EQ(scriviValoriArchi(d, "1", "3", {"1", "3", "7", "90", "150", 0}), 0u);
    EXPECT_EQ(d.righe(), righe);
    EXPECT_EQ(d.revisione(), revisione);
}

// A record written without its exponent line: +13 is the next record's marker.
Righe arcoDi13Righe(const std::string& numero, const std::string& da, const std::string& a) {
    // The label "materiale m" remains as the last line, at +12, with no value after it.
    Righe righe = arco(numero, da, a, "100", "");
    righe.pop_back();
    return righe;
}

TEST(ScriviValoriArchi, UnArcoDi13RigheRiceveLaRigaDellEsponente) {
    // The first arc must gain a line before the node marker at 13, which moves the second arc from
    // 25 to 26. Positions found before that insertion are then one line short. The second arc ends
    // the document, so its exponent is appended.
    Documento d = documento(unisci(
        {arcoDi13Righe("1", "1", "2"), nodo("4", "no", "no"), arcoDi13Righe("2", "1", "2")}));
    EXPECT_EQ(scriviValoriArchi(d, "1", "2", {"1", "2", "100", "90", "150", 0}), 2u);
    EXPECT_EQ(d.righe(), unisci({arco("1", "1", "2", "100", "2,00"), nodo("4", "no", "no"),
                                 arco("2", "1", "2", "100", "2,00")}));
    // Overwriting +13 instead of inserting would have replaced the node marker with "2,00" and
    // left a count of 0.
    EXPECT_EQ(d.contaMarcatori(marcatore::Nodo), 1u);
}

TEST(ScriviValoriArchi, UnArcoDi13RigheSenzaMaterialeNonCresce) {
    const Righe righe = unisci({arcoDi13Righe("1", "1", "2"), nodo("4", "no", "no")});
    Documento d = documento(righe);
    // The other values equal those already stored, so any difference could come only from an
    // exponent line being added.
    scriviValoriArchi(d, "1", "2", {"1", "2", "100", "90", "150", std::nullopt});
    EXPECT_EQ(d.righe(), righe);
}

TEST(ScriviValoriArchi, UnArcoTroncoPrimaDellEsponenteNonSiTocca) {
    Righe tronco = arco("1", "1", "2", "100", "2,00");
    tronco.resize(9); // the next record starts where the roughness should be
    const Righe righe = unisci({tronco, nodo("4", "no", "no")});
    Documento d = documento(righe);
    // The ends and length are present in the short record, yet they are not written either: an arc
    // is changed whole or not at all, and it does not count.
    EXPECT_EQ(scriviValoriArchi(d, "1", "2", {"3", "4", "5", "6", "7", 0}), 0u);
    EXPECT_EQ(d.righe(), righe);
}

TEST(ScriviValoriArchi, UnIndiceDiMaterialeFuoriTabellaEUnErrore) {
    Documento d = documento(arco("1", "1", "2", "100", "2,00"));
    // Valid indices run from 0 to 2. The throw must come before the first write, or the new length
    // "1" would remain in a half-changed record.
    EXPECT_THROW(scriviValoriArchi(d, "1", "2", {"1", "2", "1", "1", "1", 3}),
                 std::invalid_argument);
    EXPECT_EQ(d.righe(), arco("1", "1", "2", "100", "2,00"));
}

} // namespace
} // namespace bv
