// A whole run: the exact listing of the worked example, notices, labels,
// caption, the validity of the solver state and where failures stop.
#include "rete_prova.h"
#include "reti_generate.h"
#include "solver/calcolo.h"
#include "solver/etichette_calcolo.h"
#include "solver/verifiche.h"

#include <gtest/gtest.h>

#include "common/errori.h"
#include "common/numeri.h"

#include <algorithm>
#include <fstream>

namespace bv {
namespace {

std::vector<std::string> leggiRighe(const std::string& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    std::vector<std::string> righe;
    for (std::string riga; std::getline(file, riga);) {
        righe.push_back(riga);
    }
    return righe;
}

std::vector<std::string> testiAvvisi(const EsitoCalcolo& esito, const StatoCalcolo& stato) {
    std::vector<std::string> testi;
    for (const AvvisoCalcolo& avviso : AvvisiDelCalcolo(esito, stato)) {
        testi.push_back(avviso.testo);
    }
    return testi;
}

struct Corsa {
    EsitoCalcolo esito;
    EtichetteCalcolo testi; // what the window's labels and caption show after the run
    std::vector<std::string> avvisi;
    StatoCalcolo stato;
};

Corsa esegui(const std::vector<std::string>& righe, const ImpostazioniCalcolo& imp = {},
             std::uint64_t rev = 7) {
    Corsa c;
    c.esito = EseguiCalcolo(righe, imp, c.stato, rev);
    c.testi = TestiEtichette(c.esito);
    c.avvisi = testiAvvisi(c.esito, c.stato);
    return c;
}

TEST(EseguiCalcolo, ListatoDellEsempio) {
    const Corsa c = esegui(prova::reteEsempio().righe());
    ASSERT_TRUE(c.esito.completato) << c.esito.errore;
    const auto atteso = leggiRighe(BRENNVALE_DATI_TEST "/prova_listato.txt");
    ASSERT_EQ(atteso.size(), 118U);
    EXPECT_EQ(c.esito.listato, atteso);
    EXPECT_EQ(c.esito.listato[2], "|" + std::string(56, ' ') + "|");
    EXPECT_EQ(c.testi.iterazioniTXT, "iterazioni 14");
    EXPECT_EQ(c.testi.Pagine, "Pagine 2 ");
    EXPECT_EQ(c.testi.didascalia,
              "Risoluzione Rete Idrica con iterazioni 14 e Pagine 2  di stampa");
    EXPECT_EQ(c.avvisi, (std::vector<std::string>{"Nodo 1 con carco 43,8404 troppo alto",
                                                  "Nodo 2 con carco 42,4715 troppo alto"}));
    EXPECT_EQ(c.esito.fuoriLimite[CarichiAlti], (std::vector<int>{1, 2}));
    EXPECT_TRUE(c.esito.convergenza);
}

TEST(EseguiCalcolo, MostraTutteLeIterazioni) {
    ImpostazioniCalcolo imp;
    imp.MostraIterazioni = true;
    const Corsa c = esegui(prova::reteEsempio().righe(), imp);
    ASSERT_TRUE(c.esito.completato);
    std::vector<std::string> intestazioni;
    std::string primoHp;
    for (const auto& riga : c.esito.listato) {
        if (riga.rfind("---RISULTATI--- iterazione ", 0) == 0) {
            intestazioni.push_back(riga);
        }
        if (primoHp.empty() && riga.rfind("Hp :", 0) == 0) {
            primoHp = riga;
        }
    }
    EXPECT_EQ(intestazioni.size(), 14U);
    EXPECT_EQ(primoHp, "Hp :\t47,518\t46,348");
    // The marked block closes the iterations, whatever was listed before it.
    const auto ultime = std::count(c.esito.listato.begin(), c.esito.listato.end(),
                                   "***************************ULTIMA ITERAZIONE*****");
    EXPECT_EQ(ultime, 1);
}

TEST(EseguiCalcolo, SerbatoiUltimiORiordinatiStessiRisultati) {
    auto riordinata =
        prova::Rete().intestazione("Prova", "Rossi").serbatoio("50").nodo("0,01").nodo("0,005");
    riordinata.arco("1", "2", "100").arco("2", "3", "200");
    const Corsa c = esegui(riordinata.righe());
    ASSERT_TRUE(c.esito.completato);
    EXPECT_EQ(c.avvisi, (std::vector<std::string>{"Nodo 2 con carco 43,8404 troppo alto",
                                                  "Nodo 3 con carco 42,4715 troppo alto"}));
    EXPECT_EQ(c.esito.listato[c.esito.listato.size() - 17],
              "1  :\t1\t2\t100\t100\t0,0616\t1,9098\t0,015");
}

TEST(EseguiCalcolo, DocumentoVuotoCompletaConSoleIntestazioni) {
    const Corsa c = esegui({});
    ASSERT_TRUE(c.esito.completato) << c.esito.errore;
    EXPECT_EQ(c.esito.iterazioni, 1);
    EXPECT_EQ(c.esito.listato.size(), 100U);
    EXPECT_EQ(c.esito.listato[5], "|  della  con progettista ");
}

TEST(EseguiCalcolo, PagineContaSettantaseiRighePerPagina) {
    // 110 lines for one node, one reservoir and one pipe, plus 6 per pump.
    const std::vector<std::string> h(6, "10");
    const std::vector<std::string> q(6, "0,1");
    for (const auto& [pompe, pagine] : {std::pair{6, "Pagine 2 "}, std::pair{7, "Pagine 3 "}}) {
        auto rete = prova::Rete().intestazione("", "", std::to_string(pompe));
        for (int p = 0; p < pompe; ++p) {
            rete.pompa(h, q);
        }
        rete.nodo("0,001").serbatoio("30").arco("2", "1");
        const Corsa c = esegui(rete.righe());
        ASSERT_TRUE(c.esito.completato) << c.esito.errore;
        EXPECT_EQ(c.esito.listato.size(), 110U + 6U * static_cast<unsigned>(pompe));
        EXPECT_EQ(c.testi.Pagine, pagine);
    }
}

TEST(EseguiCalcolo, RighePompaENodoPompa) {
    auto rete = prova::Rete().intestazione("", "", "1");
    rete.pompa({"0", "0,25", "0,35", "12", "8", "4"}, {"0,0015", "0,0125", "1", "0", "0", "0"});
    rete.nodo("0,001").serbatoio("30").arco("2", "1");
    rete.righe()[15 + 16 + 11] = "1"; // node 1 works with pump 1
    const Corsa c = esegui(rete.righe());
    ASSERT_TRUE(c.esito.completato);
    const auto& l = c.esito.listato;
    const auto inizio = std::find(l.begin(), l.end(), "Pompa\tPrev\tQp") - l.begin() + 2;
    EXPECT_EQ(l[inizio], "1  :\t\t,002"); // zero head writes nothing, and ties go to even
    EXPECT_EQ(l[inizio + 1], "1  :\t,2\t,012");
    EXPECT_EQ(l[inizio + 2], "1  :\t,4\t1");
    EXPECT_NE(std::find(l.begin(), l.end(), "1  :\tno\tno\t0,001\t1"), l.end());
}

TEST(EseguiCalcolo, VerificheVelocitaConLimitiUguali) {
    ImpostazioniCalcolo imp;
    imp.VmaxTXT = "1,9";
    imp.VminTXT = "0,7";
    imp.HmaxTXT = "45";
    const Corsa c = esegui(prova::reteEsempio().righe(), imp);
    ASSERT_TRUE(c.esito.completato);
    EXPECT_EQ(c.avvisi, (std::vector<std::string>{"Tubazione 1 con velocità 1,9098 troppo elevata",
                                                  "Tubazione 2 con velocità 0,6366 troppo bassa"}));
    const auto& l = c.esito.listato;
    EXPECT_EQ(l[l.size() - 13], "Tubazioni con velocità troppo elevate > 1,9 m/sec :");
    EXPECT_EQ(l[l.size() - 12], " -- 1");
    EXPECT_EQ(l[l.size() - 10], "Tubazioni con velocità troppo basse  < 0,7 m/sec :");
    EXPECT_EQ(l[l.size() - 7],
              "Nodi con Carchi troppo alti > 45 m :"); // the reservoir at 50 is never reported
    EXPECT_EQ(l[l.size() - 6], "-- nessuno");
}

struct CasoVerifica {
    double valore;
    const char* limite;
    bool sopra;
    bool sotto;
};

class ConfrontoConLimite : public ::testing::TestWithParam<CasoVerifica> {};

// Strict comparisons of the unrounded value against the four-decimal limit.
TEST_P(ConfrontoConLimite, StrettoSulValoreNonArrotondato) {
    EXPECT_EQ(SopraLimite(GetParam().valore, GetParam().limite), GetParam().sopra);
    EXPECT_EQ(SottoLimite(GetParam().valore, GetParam().limite), GetParam().sotto);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, ConfrontoConLimite,
                         ::testing::Values(CasoVerifica{3.0, "3", false, false}, CasoVerifica{3.0, "3,0", false, false},
                                           CasoVerifica{3.00001, "3", true, false},
                                           CasoVerifica{2.99999, "3,00004", false, true},
                                           CasoVerifica{0.6, "0,60004", false, false}));
// clang-format on

TEST(Verifiche, OrdineDiLetturaDeiLimiti) {
    // Vmax is read only when the velocity is not below Vmin.
    EXPECT_TRUE(VelocitaFuoriLimiti(0.1, "0,6", "non numero"));
    EXPECT_THROW(VelocitaFuoriLimiti(1.0, "0,6", "non numero"), ErroreConversione);

    const Corsa c = esegui(prova::reteEsempio().righe());
    // A reservoir never fails and reads no limit; Hmax is read before Hmin.
    EXPECT_FALSE(CaricoFuoriLimiti(c.stato, 2, "x", "x"));
    EXPECT_TRUE(CaricoFuoriLimiti(c.stato, 0, "x", "40"));
    EXPECT_THROW(CaricoFuoriLimiti(c.stato, 0, "x", "45"), ErroreConversione);
}

TEST(Verifiche, MonteEValle) {
    Corsa c = esegui(prova::reteEsempio().righe());
    const NodiMonteValle primo = MonteValle(c.stato, 0); // 3 -> 1, reservoir higher
    EXPECT_EQ(primo.monte, 3);
    EXPECT_EQ(primo.valle, 1);
    c.stato.CarichiH[1] = c.stato.CarichiH[0]; // equal heads: NodoIn upstream
    const NodiMonteValle pari = MonteValle(c.stato, 1);
    EXPECT_EQ(pari.monte, 1);
    EXPECT_EQ(pari.valle, 2);
    c.stato.CarichiH[1] += 1.0;
    EXPECT_EQ(MonteValle(c.stato, 1).monte, 2);
}

TEST(EseguiCalcolo, StatoValidoSoloPerLaRevisioneCalcolata) {
    const Corsa c = esegui(prova::reteEsempio().righe(), {}, 7);
    EXPECT_TRUE(c.stato.calcoloValidoPer(7, 2, 3));
    EXPECT_FALSE(c.stato.calcoloValidoPer(8, 2, 3));
    EXPECT_FALSE(c.stato.calcoloValidoPer(7, 3, 3));
    EXPECT_FALSE(c.stato.calcoloValidoPer(7, 2, 4));

    StatoCalcolo stato = c.stato;
    const EsitoCalcolo fallito =
        EseguiCalcolo(prova::Rete().nodo("0").nodo("0", "3").righe(), {}, stato, 8, {});
    EXPECT_FALSE(fallito.completato);
    EXPECT_FALSE(stato.calcoloValidoPer(7, 2, 3));
    EXPECT_FALSE(stato.calcoloValidoPer(8, 0, 0));
}

struct CasoInterrotto {
    const char* nome;
    prova::Rete rete;
    ImpostazioniCalcolo imp;
    const char* errore;
    std::size_t righe; // lines kept
    bool pagine00;     // "Pagine 00" was reached
    bool iterazioni;   // iterazioniTXT was set
};

void PrintTo(const CasoInterrotto& caso, std::ostream* os) {
    *os << caso.nome;
}

class CalcoloInterrotto : public ::testing::TestWithParam<CasoInterrotto> {};

TEST_P(CalcoloInterrotto, TieneLeRigheGiaScritte) {
    const CasoInterrotto& caso = GetParam();
    auto righe = caso.rete.righe();
    const Corsa c = esegui(righe, caso.imp);
    EXPECT_FALSE(c.esito.completato);
    EXPECT_EQ(c.esito.errore, caso.errore);
    EXPECT_EQ(c.esito.listato.size(), caso.righe);
    EXPECT_EQ(c.testi.Pagine.has_value(), caso.pagine00);
    if (caso.pagine00) {
        EXPECT_EQ(c.testi.Pagine, "Pagine 00");
    }
    EXPECT_EQ(c.testi.iterazioniTXT.has_value(), caso.iterazioni);
    EXPECT_FALSE(c.testi.didascalia.has_value());
}

ImpostazioniCalcolo con(std::string ImpostazioniCalcolo::*campo, const char* testo) {
    ImpostazioniCalcolo imp;
    imp.*campo = testo;
    return imp;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, CalcoloInterrotto,
    ::testing::Values(
        CasoInterrotto{"NumeroPompe", prova::Rete().intestazione("", "", "x"), {}, "''x'' is not a valid integer value",
                       0, false, false},
        CasoInterrotto{"NodiNumeratiMale", prova::Rete().nodo("0", "2"), {},
                       "Numerazione dei nodi non valida: il nodo in posizione 1 ha numero 2", 0, true, false},
        CasoInterrotto{"SenzaSerbatoio", prova::Rete().nodo("0,01").nodo("0").arco("1", "2"), {},
                       "Floating point division by zero\nNodi non collegati ad alcun serbatoio: 1, 2 (2 nodi)", 39, true, false},
        CasoInterrotto{"LimiteIterazioni", prova::reteEsempio(), con(&ImpostazioniCalcolo::IterazioniMax, "cento"),
                       "'cento' is not a valid floating point value", 41, true, false},
        CasoInterrotto{"LimiteCarico", prova::reteEsempio(), con(&ImpostazioniCalcolo::HminTXT, ""),
                       "'' is not a valid floating point value", 115, true, true}),
    [](const auto& caso) { return std::string(caso.param.nome); });
// clang-format on

// A stop answered after the last iteration still stops the run: it ends
// interrupted, not with the results of an iteration the user gave up on.
TEST(EseguiCalcolo, FermatoDopoLUltimaIterazione) {
    ImpostazioniCalcolo imp;
    imp.PrecisioneTXT = "0";
    imp.IterazioniMax = "3";
    ControlloCalcolo controllo;
    controllo.avanzamento = [](std::int64_t iterazione) { return iterazione < 3; };
    StatoCalcolo stato;
    const EsitoCalcolo esito =
        EseguiCalcolo(prova::reteEsempio().righe(), imp, stato, 1, controllo);
    EXPECT_EQ(esito.errore, "Calcolo interrotto: i risultati non sono completi");
    EXPECT_FALSE(stato.calcoloValidoPer(1, 0, 0));
}

} // namespace
} // namespace bv

namespace bv {
namespace {

// Each notice names its check, whose heading stands at the line the run
// gives for it: a window shows that line while the notice is up.
TEST(EseguiCalcolo, AvvisiConLaRigaDellaLoroVerifica) {
    ImpostazioniCalcolo imp;
    imp.VmaxTXT = "0,01"; // both pipes too fast as well
    StatoCalcolo stato;
    const EsitoCalcolo esito = EseguiCalcolo(prova::reteEsempio().righe(), imp, stato, 1);
    ASSERT_TRUE(esito.completato) << esito.errore;
    const std::vector<AvvisoCalcolo> avvisi = AvvisiDelCalcolo(esito, stato);
    ASSERT_EQ(avvisi.size(), 4U);
    const Verifica attese[] = {VelocitaElevate, VelocitaElevate, CarichiAlti, CarichiAlti};
    for (std::size_t i = 0; i < avvisi.size(); ++i) {
        EXPECT_EQ(avvisi[i].verifica, attese[i]) << avvisi[i].testo;
    }
    EXPECT_EQ(avvisi[0].testo, "Tubazione 1 con velocità 1,9098 troppo elevata");
    EXPECT_EQ(esito.listato[esito.rigaVerifica[VelocitaElevate]],
              "Tubazioni con velocità troppo elevate > 0,01 m/sec :");
    EXPECT_EQ(esito.listato[esito.rigaVerifica[CarichiBassi]],
              "Nodi con Carchi troppo bassi < 20 m :");
}

// A failing limit text stops the checks there; the notices of the checks
// already made still come.
TEST(EseguiCalcolo, UnLimiteNonValidoTieneGliAvvisiGiaDecisi) {
    ImpostazioniCalcolo imp;
    imp.VmaxTXT = "0,01";
    imp.HmaxTXT = "x";
    StatoCalcolo stato;
    const EsitoCalcolo esito = EseguiCalcolo(prova::reteEsempio().righe(), imp, stato, 1);
    EXPECT_EQ(esito.errore, "'x' is not a valid floating point value");
    EXPECT_EQ(testiAvvisi(esito, stato),
              (std::vector<std::string>{"Tubazione 1 con velocità 1,9098 troppo elevata",
                                        "Tubazione 2 con velocità 0,6366 troppo elevata"}));
    EXPECT_EQ(esito.listato.back(), "Nodi con Carchi troppo alti > x m :");
}

// A stop asked while the last iteration is being listed (its matrices take
// most of a large run's time) ends the run there: interrupted, no notice,
// no valid state.
TEST(EseguiCalcolo, FermatoMentreSiScriveLUltimaIterazione) {
    int domande = 0;
    ControlloCalcolo controllo;
    controllo.fermato = [&domande] {
        ++domande;
        return true; // at the first row the writer lists
    };
    StatoCalcolo stato;
    const EsitoCalcolo esito =
        EseguiCalcolo(prova::reteEsempio().righe(), {}, stato, 1, controllo);
    EXPECT_EQ(domande, 1);
    EXPECT_FALSE(esito.completato);
    EXPECT_EQ(esito.errore, "Calcolo interrotto: i risultati non sono completi");
    EXPECT_FALSE(stato.calcoloValidoPer(1, 0, 0));
    EXPECT_TRUE(AvvisiDelCalcolo(esito, stato).empty());
    ASSERT_FALSE(esito.listato.empty());
    EXPECT_EQ(esito.listato.back(), "");
    EXPECT_EQ(esito.listato[esito.listato.size() - 2], "Matrice C ");
    EXPECT_EQ(std::count(esito.listato.begin(), esito.listato.end(), "----------FINE----------"),
              0);
    EXPECT_EQ(TestiEtichette(esito).didascalia, std::nullopt);
}

// Without a listing the run gives the same results, checks and notices.
TEST(EseguiCalcolo, SenzaListatoStessiRisultati) {
    const Corsa conListato = esegui(prova::reteEsempio().righe());
    Corsa senza;
    ControlloCalcolo controllo;
    controllo.listato = false;
    senza.esito = EseguiCalcolo(prova::reteEsempio().righe(), {}, senza.stato, 7, controllo);
    senza.avvisi = testiAvvisi(senza.esito, senza.stato);
    ASSERT_TRUE(senza.esito.completato) << senza.esito.errore;
    EXPECT_TRUE(senza.esito.listato.empty());
    EXPECT_EQ(senza.esito.iterazioni, conListato.esito.iterazioni);
    EXPECT_EQ(senza.esito.fuoriLimite, conListato.esito.fuoriLimite);
    EXPECT_EQ(senza.avvisi, conListato.avvisi);
    EXPECT_EQ(senza.stato.CarichiH, conListato.stato.CarichiH);
}

// A limit beyond any 32-bit count with a precision never reached: the run
// goes on, reporting every iteration, until the caller stops it; the listing
// keeps what was written and no label beyond "Pagine 00" changes.
TEST(EseguiCalcolo, ProgressoEInterruzione) {
    ImpostazioniCalcolo imp;
    imp.PrecisioneTXT = "0";
    imp.IterazioniMax = "99999999999";
    imp.MostraIterazioni = true;
    std::vector<std::int64_t> visti;
    ControlloCalcolo controllo;
    controllo.avanzamento = [&visti](std::int64_t iterazione) {
        visti.push_back(iterazione);
        return iterazione < 30;
    };
    StatoCalcolo stato;
    const EsitoCalcolo esito =
        EseguiCalcolo(prova::reteEsempio().righe(), imp, stato, 1, controllo);
    EXPECT_FALSE(esito.completato);
    EXPECT_EQ(esito.errore, "Calcolo interrotto: i risultati non sono completi");
    ASSERT_EQ(visti.size(), 30U);
    EXPECT_EQ(visti.front(), 1);
    EXPECT_EQ(visti.back(), 30);
    const auto blocchi =
        std::count_if(esito.listato.begin(), esito.listato.end(), [](const std::string& r) {
            return r.rfind("---RISULTATI--- iterazione ", 0) == 0;
        });
    EXPECT_EQ(blocchi, 30);
    const EtichetteCalcolo testi = TestiEtichette(esito);
    EXPECT_EQ(testi.Pagine, "Pagine 00");
    EXPECT_FALSE(testi.iterazioniTXT.has_value());
}

} // namespace
} // namespace bv

namespace bv {
namespace {

// With a destination the listing arrives in blocks of whole lines of about a
// megabyte, never held whole, holding the same lines as a run that keeps
// them, also for a run that fails; no line is kept.
TEST(EseguiCalcolo, ListatoAUnaDestinazioneComeQuelloTenuto) {
    auto senzaSerbatoio = prova::Rete().intestazione("Rete", "Rossi").nodo("0,01").nodo("0,02");
    senzaSerbatoio.arco("1", "2");
    ImpostazioniCalcolo tutte;
    tutte.MostraIterazioni = true;
    for (const auto& righe : {reteIrregolare(300, 5), senzaSerbatoio.righe()}) {
        const Corsa tenuto = esegui(righe, tutte);
        std::string atteso;
        for (const std::string& riga : tenuto.esito.listato) {
            atteso += riga + '\n';
        }
        std::string ricevuto;
        std::size_t blocchi = 0;
        ControlloCalcolo controllo;
        controllo.destinazioneListato = [&](std::string_view blocco) {
            EXPECT_TRUE(blocco.ends_with('\n'));
            EXPECT_LT(blocco.size(), std::size_t{3} << 19);
            ricevuto += blocco;
            ++blocchi;
        };
        StatoCalcolo stato;
        const EsitoCalcolo inviato = EseguiCalcolo(righe, tutte, stato, 1, controllo);
        EXPECT_EQ(inviato.completato, tenuto.esito.completato);
        EXPECT_TRUE(inviato.listato.empty());
        EXPECT_EQ(ricevuto, atteso);
        EXPECT_GT(blocchi, atteso.size() >> 20);
    }
}

// PP holds -Y of every pipe from an unknown node to a reservoir, parallel
// pipes summed whichever way they are drawn; a pipe between two reservoirs or
// between unknown nodes has no part in it. In the first iteration Y = y.
TEST(EseguiCalcolo, MatricePPConPiuSerbatoi) {
    auto rete = prova::Rete().intestazione("Rete", "Rossi");
    rete.nodo("0,01").serbatoio("60").nodo("0,02").serbatoio("55").serbatoio("50");
    rete.arco("1", "2").arco("2", "1", "150").arco("1", "3").arco("3", "4", "80").arco("4", "5");
    ImpostazioniCalcolo una;
    una.IterazioniMax = "1";
    const Corsa c = esegui(rete.righe(), una);
    ASSERT_TRUE(c.esito.completato) << c.esito.errore;
    const auto y = [&c](std::size_t t) { return c.stato.DatiTubazioni(t, tubo::y); };
    const auto& l = c.esito.listato;
    const auto pp = std::find(l.begin(), l.end(), "Matrice PP ");
    ASSERT_NE(pp, l.end());
    EXPECT_EQ(pp[2], "\t" + TestoDaValore(-(y(0) + y(1))) + "\t0\t0");
    EXPECT_EQ(pp[3], "\t0\t" + TestoDaValore(-y(3)) + "\t0");
    const auto ppxhs = std::find(l.begin(), l.end(), "Vettore PPxHs ");
    ASSERT_NE(ppxhs, l.end());
    EXPECT_EQ(ppxhs[2], "PPxHs :\t" + TestoDaValore(-(y(0) + y(1)) * 60) + "\t" +
                            TestoDaValore(-y(3) * 55));
}

// A reservoir that no pipe reaches (an imported source whose pumps were left
// out) fixes only its own head: the rest of the network solves as if it were
// not there, wherever the reservoir stands among the nodes.
TEST(EseguiCalcolo, SerbatoioSenzaTubazioni) {
    const Corsa senza = esegui(prova::reteEsempio().righe());
    ASSERT_TRUE(senza.esito.completato) << senza.esito.errore;
    for (const bool primo : {false, true}) {
        auto rete = prova::Rete().intestazione("Prova", "Rossi");
        if (primo) {
            rete.serbatoio("70").nodo("0,01").nodo("0,005").serbatoio("50");
            rete.arco("4", "2", "100").arco("2", "3", "200");
        } else {
            rete.nodo("0,01").nodo("0,005").serbatoio("50").serbatoio("70");
            rete.arco("3", "1", "100").arco("1", "2", "200");
        }
        const Corsa c = esegui(rete.righe());
        ASSERT_TRUE(c.esito.completato) << c.esito.errore;
        const std::size_t isolato = primo ? 0 : 3;
        const std::size_t spostamento = primo ? 1 : 0;
        EXPECT_EQ(c.stato.CarichiH[isolato], 70.0);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(c.stato.CarichiH[k + spostamento], senza.stato.CarichiH[k]) << k;
        }
        EXPECT_EQ(c.esito.iterazioni, senza.esito.iterazioni);
        const std::string riga = std::to_string(isolato + 1) + "  :\tsi\t70\t0\tno";
        EXPECT_NE(std::find(c.esito.listato.begin(), c.esito.listato.end(), riga),
                  c.esito.listato.end());
    }
}

} // namespace
} // namespace bv
