// Round trip through EPANET: networks exported by brennvale-calcola
// --esporta-inp are solved by the EPANET toolkit (under Node.js), and its heads
// and flows must match this program's own results. Also brennvale-importa run
// as the user runs it.
#include "../document/cartella_prova.h"
#include "common/numeri.h"
#include "document/documento.h"
#include "document/file_rete.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

namespace {

namespace fs = std::filesystem;

constexpr double ToleranzaCarichi = 0.002; // m
constexpr double ToleranzaPortate = 0.002; // m³/s

struct Processo {
    int codice = -1;
    std::string out;
};

// Runs a shell command; standard output is returned, standard error goes to `err`.
Processo esegui(const std::string& comando, const fs::path& err) {
    Processo p;
    FILE* uscita = ::popen((comando + " 2>'" + err.string() + "'").c_str(), "r");
    if (uscita == nullptr) {
        return p;
    }
    char blocco[4096];
    for (std::size_t letti; (letti = std::fread(blocco, 1, sizeof blocco, uscita)) > 0;) {
        p.out.append(blocco, letti);
    }
    const int stato = ::pclose(uscita);
    p.codice = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    return p;
}

std::string tra(const fs::path& percorso) {
    return "'" + percorso.string() + "'";
}

class ConEpanet : public ::testing::Test {
  protected:
    nlohmann::json json(const std::string& comando) {
        const Processo p = esegui(comando, cartella_ / "err.txt");
        EXPECT_EQ(p.codice, 0) << comando;
        return p.codice == 0 ? nlohmann::json::parse(p.out) : nlohmann::json{};
    }

    // The network exported by the tool and solved by EPANET.
    // With `salvata`, EPANET also saves the network there as it writes it.
    nlohmann::json epanetSullEsportata(const std::vector<std::string>& rete,
                                       const std::string& nome, const fs::path& salvata = {}) {
        const fs::path dri = cartella_ / (nome + ".dri");
        const fs::path inp = cartella_ / (nome + ".inp");
        bv::scriviFileTesto(dri, rete);
        EXPECT_EQ(esegui(std::string("'") + BRENNVALE_CALCOLA + "' --esporta-inp " + tra(inp) +
                             " " + tra(dri),
                         cartella_ / "err.txt")
                      .codice,
                  0);
        return json(std::string("'") + BRENNVALE_NODE + "' '" BRENNVALE_RISOLVI "' " + tra(inp) +
                    (salvata.empty() ? "" : " " + tra(salvata)));
    }

    // This program's heads and flows against EPANET's on the exported file.
    void confronta(const std::vector<std::string>& rete, const std::string& nome) {
        const fs::path dri = cartella_ / (nome + ".dri");
        const nlohmann::json epanet = epanetSullEsportata(rete, nome);
        const nlohmann::json nostro =
            json(std::string("'") + BRENNVALE_CALCOLA +
                 "' --json --precisione 0,0001 --iterazioni-max 1000 " + tra(dri));
        ASSERT_TRUE(nostro.contains("nodi") && epanet.contains("carichi")) << nome;
        ASSERT_EQ(epanet["carichi"].size(), nostro["nodi"].size()) << nome;
        for (const auto& nodo : nostro["nodi"]) {
            const std::string id = std::to_string(nodo["numero"].get<int>());
            EXPECT_NEAR(epanet["carichi"][id].get<double>(), nodo["carico"].get<double>(),
                        ToleranzaCarichi)
                << nome << ", nodo " << id;
        }
        ASSERT_EQ(epanet["portate"].size(), nostro["tubazioni"].size()) << nome;
        for (const auto& tubo : nostro["tubazioni"]) {
            const std::string id = std::to_string(tubo["numero"].get<int>());
            // EPANET's flow is signed from the start node to the end node.
            const double Q =
                tubo["Q"].get<double>() * (tubo["monte"] == tubo["nodoIn"] ? 1.0 : -1.0);
            EXPECT_NEAR(epanet["portate"][id].get<double>(), Q, ToleranzaPortate)
                << nome << ", tubazione " << id;
        }
    }

    bv::prova::CartellaProva cartellaProva_;
    const fs::path& cartella_ = cartellaProva_.percorso();
};

std::vector<std::string> esempio(const char* nome) {
    return bv::leggiFileTesto(std::string(BRENNVALE_ESEMPI) + "/" + nome).righe;
}

TEST_F(ConEpanet, EsempiConCarichiEPortateDiEpanet) {
    confronta(esempio("prova.dri"), "prova");
    // EPANET's Chezy-Manning law has exponent 2 only: the town network is
    // compared with every pipe in cast iron.
    std::vector<std::string> paese = esempio("paese.dri");
    for (std::size_t i = 0; i < paese.size(); ++i) {
        if (paese[i] == bv::marcatore::Arco && i + 13 < paese.size()) {
            paese[i + 13] = "2,00";
        }
    }
    confronta(paese, "paese");
}

// What a grid may carry besides its pipes and nodes.
struct Varianti {
    std::optional<std::string> nome; // "Maglie <seme>" if none
    int materiale = 0;               // of every pipe
    bool pompaOvunque = false;       // one pump working at every junction
    std::string yPrimoNodo;          // drawing y of node 1 instead of its place
};

// A looped grid of righe × colonne nodes with random pipes and outflows and
// `serbatoi` reservoirs at random places of the document.
std::vector<std::string> reteMagliata(std::size_t righe, std::size_t colonne, std::size_t serbatoi,
                                      unsigned seme, const Varianti& varianti = {}) {
    std::mt19937 caso(seme);
    const auto tra = [&](int da, int a) {
        return da + static_cast<int>(caso() % static_cast<unsigned>(a - da + 1));
    };
    const std::size_t n = righe * colonne;
    std::vector<bool> serbatoio(n, false);
    for (std::size_t s = 0; s < serbatoi;) {
        const std::size_t k = caso() % n;
        s += serbatoio[k] ? 0 : 1;
        serbatoio[k] = true;
    }
    bv::Documento rete;
    rete.scriviIntestazione(varianti.nome.value_or("Maglie " + std::to_string(seme)), "Prova",
                            std::nullopt, varianti.pompaOvunque ? "1" : "0");
    if (varianti.pompaOvunque) {
        rete.aggiungiPompa("1", {"30", "28", "25", "21", "15", "8"},
                           {"0", "0,01", "0,02", "0,03", "0,04", "0,05"});
    }
    rete.aggiungi(std::string(bv::marcatore::DatiRete));
    for (std::size_t k = 0; k < n; ++k) {
        const std::string y = k == 0 && !varianti.yPrimoNodo.empty()
                                  ? varianti.yPrimoNodo
                                  : std::to_string(40 + 80 * (k / colonne));
        const std::optional<std::string> pompa =
            varianti.pompaOvunque && !serbatoio[k] ? std::optional<std::string>("1") : std::nullopt;
        rete.aggiungiNodo({std::to_string(k + 1), std::to_string(40 + 80 * (k % colonne)), y,
                           bv::TestoDaValore(tra(5, 60) / 10000.0), serbatoio[k], pompa,
                           std::to_string(tra(45, 60))});
    }
    std::size_t arco = 0;
    const auto tubo = [&](std::size_t a, std::size_t b) {
        const std::array diametri{"100", "125", "150", "200", "250"};
        rete.aggiungiArco({std::to_string(++arco), std::to_string(a + 1), std::to_string(b + 1),
                           std::to_string(tra(80, 400)), bv::TestoDaValore(tra(700, 1100) / 10.0),
                           diametri[caso() % diametri.size()], varianti.materiale});
    };
    for (std::size_t k = 0; k < n; ++k) {
        if (k % colonne + 1 < colonne) {
            tubo(k, k + 1);
        }
        if (k + colonne < n) {
            tubo(k + colonne, k); // stored against the grid's direction too
        }
    }
    return rete.righe();
}

TEST_F(ConEpanet, RetiMagliateConSerbatoiOvunque) {
    confronta(reteMagliata(4, 4, 2, 7), "maglie_4x4");
    confronta(reteMagliata(5, 6, 3, 11), "maglie_5x6");
    confronta(reteMagliata(3, 8, 1, 23), "maglie_3x8");
}

// Parts without flow: a grid with a branch of junctions without outflow and
// a loop hanging from it with none, which EPANET solves at once: their heads
// follow the junction they hang from, as EPANET's do.
TEST_F(ConEpanet, PartiSenzaPortataConICarichiDiEpanet) {
    std::vector<std::string> rete = reteMagliata(4, 4, 2, 7);
    const auto arco = std::count(rete.begin(), rete.end(), std::string(bv::marcatore::Arco));
    for (int k = 17; k <= 21; ++k) {
        rete.insert(rete.end(), {"---NODO---", std::to_string(k), "X", "400", "Y", "400",
                                 "Port. Usc", "0", "Serbatoio", "no", "Pompa", "no"});
    }
    const std::vector<std::pair<int, int>> tubi{{6, 17},  {17, 18}, {11, 19},
                                                {19, 20}, {20, 21}, {21, 19}};
    for (std::size_t t = 0; t < tubi.size(); ++t) {
        rete.insert(rete.end(), {"---ARCO---", std::to_string(arco + 1 + static_cast<long>(t)),
                                 "nodo iniziale", std::to_string(tubi[t].first), "nodo finale",
                                 std::to_string(tubi[t].second), "Lunghezz mtr", "120", "scabrezza",
                                 "90", "diametro mm", "100", "materiale m", "2,00"});
    }
    confronta(rete, "senza_portata");
}

// Exports whose lines EPANET once misread: a name read as a section header
// or a comment, and warning or pump comments longer than the 1,023 bytes
// EPANET reads of a line. EPANET must read each file whole, with the name as
// its first title line.
struct CasoEsportazione {
    const char* nome;
    const char* titolo; // of the network
    int materiale;
    bool pompaOvunque;
    const char* yPrimoNodo;
};

class EsportazioneLettaDaEpanet : public ConEpanet,
                                  public ::testing::WithParamInterface<CasoEsportazione> {};

TEST_P(EsportazioneLettaDaEpanet, LettaPerIntero) {
    const CasoEsportazione& c = GetParam();
    const std::vector<std::string> rete =
        reteMagliata(16, 16, 3, 5, {c.titolo, c.materiale, c.pompaOvunque, c.yPrimoNodo});
    const nlohmann::json epanet = epanetSullEsportata(rete, c.nome);
    ASSERT_TRUE(epanet.contains("carichi"));
    EXPECT_EQ(epanet["carichi"].size(), 256U);
    EXPECT_EQ(epanet["portate"].size(), 480U);
    // The name is EPANET's first title line, the designer its second. (A
    // protected name begins with a no-break space, a byte that the toolkit's
    // UTF-8 decoding merges with what follows, so it is not compared.)
    const auto titolo = epanet["titolo"].get<std::vector<std::string>>();
    EXPECT_TRUE(titolo[1].starts_with("Progettista: Prova")) << epanet["titolo"];
    EXPECT_FALSE(titolo[0].empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, EsportazioneLettaDaEpanet, ::testing::Values(
    CasoEsportazione{"TitoloTraParentesiQuadre", "[Lotto 2] Via Roma", 0, false, ""},
    CasoEsportazione{"TitoloComeSezioneNota", "[PIPES]", 0, false, ""},
    CasoEsportazione{"TitoloComeCommento", " ; rete di prova", 0, false, ""},
    CasoEsportazione{"DuecentoTubazioniInAcciaio", "Acciaio", 1, false, ""},
    CasoEsportazione{"PompaInOgniNodo", "Pompe", 0, true, ""},
    CasoEsportazione{"CoordinataEstrema", "Estremi", 0, false, "-2147483648"}),
    [](const auto& caso) { return std::string(caso.param.nome); });
// clang-format on

// One looped network fed by a reservoir and a tank, with a dead end without
// outflow and two small branches in laminar and transition flow, in each of
// EPANET's head-loss formulas: imported, it calculates to EPANET's heads on
// the original file. (With the roughness converted at 1 m/s instead of at
// the pipes' flows, heads were off by up to 0.2 m.)
struct CasoFormula {
    const char* nome;
    const char* formula;
    std::array<const char*, 15> scabrezze;
};

class ImportataDaEpanet : public ConEpanet, public ::testing::WithParamInterface<CasoFormula> {};

TEST_P(ImportataDaEpanet, CarichiDiEpanetSulFileOriginale) {
    const CasoFormula& c = GetParam();
    // Demands are whole tenths of a litre per second, as the network file holds them.
    const std::vector<std::pair<const char*, const char*>> giunzioni{
        {"J1", "5"},   {"J2", "8.3"}, {"J3", "6.1"}, {"J4", "12.4"}, {"J5", "4.7"}, {"J6", "3.2"},
        {"J7", "0.4"}, {"J8", "0.9"}, {"J9", "0"},   {"J10", "0.1"}, {"J11", "0.1"}};
    const std::array<const char*, 15> tubi{
        "R J1 400 300",  "J1 J2 500 200", "J1 J3 450 250", "J2 J4 600 150", "J3 J4 350 200",
        "J3 J5 500 150", "J4 J6 400 100", "J5 J6 300 100", "J5 J7 250 80",  "J6 J8 600 60",
        "J7 J8 300 50",  "J8 J9 200 50",  "T J8 600 100",  "J6 J10 150 50", "J5 J11 150 100"};
    std::vector<std::string> inp{"[JUNCTIONS]"};
    std::vector<std::string> ordine; // nodes in file order: numbered 1 … N on import
    for (const auto& [id, portata] : giunzioni) {
        inp.push_back(std::string(" ") + id + " 0 " + portata);
        ordine.emplace_back(id);
    }
    inp.insert(inp.end(), {"[RESERVOIRS]", " R 60", "[TANKS]", " T 50 5 0 10 20 0", "[PIPES]"});
    ordine.insert(ordine.end(), {"R", "T"});
    for (std::size_t t = 0; t < tubi.size(); ++t) {
        inp.push_back(" P" + std::to_string(t + 1) + " " + tubi[t] + " " + c.scabrezze[t]);
    }
    inp.insert(inp.end(), {"[OPTIONS]", " Units LPS", std::string(" Headloss ") + c.formula});
    const fs::path file = cartella_ / (std::string(c.nome) + ".inp");
    const fs::path dri = cartella_ / (std::string(c.nome) + ".dri");
    bv::scriviFileTesto(file, inp);
    ASSERT_EQ(esegui(std::string("'") + BRENNVALE_IMPORTA + "' " + tra(file) + " " + tra(dri),
                     cartella_ / "err.txt")
                  .codice,
              0);
    const nlohmann::json nostro =
        json(std::string("'") + BRENNVALE_CALCOLA + "' --json --precisione 0,0001 " + tra(dri));
    const nlohmann::json epanet =
        json(std::string("'") + BRENNVALE_NODE + "' '" BRENNVALE_RISOLVI "' " + tra(file));
    ASSERT_TRUE(nostro.contains("nodi") && epanet.contains("carichi"));
    for (const auto& nodo : nostro["nodi"]) {
        const std::string& id = ordine.at(nodo["numero"].get<std::size_t>() - 1);
        EXPECT_NEAR(epanet["carichi"][id].get<double>(), nodo["carico"].get<double>(), 0.01)
            << c.nome << ", nodo " << id;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Formule, ImportataDaEpanet, ::testing::Values(
    CasoFormula{"HazenWilliams", "H-W", {"130", "110", "120", "95", "140", "100", "125", "90",
                                         "105", "115", "85", "100", "120", "100", "110"}},
    CasoFormula{"DarcyWeisbach", "D-W", {"0.05", "0.5", "0.1", "1.5", "0.02", "0.26", "0.05", "3",
                                         "0.15", "0.1", "0.5", "0.1", "0.2", "0.1", "0.05"}},
    CasoFormula{"ChezyManning", "C-M", {"0.011", "0.013", "0.012", "0.015", "0.011", "0.014",
                                        "0.012", "0.016", "0.013", "0.012", "0.014", "0.013",
                                        "0.012", "0.013", "0.011"}}),
    [](const auto& caso) { return std::string(caso.param.nome); });
// clang-format on

TEST_F(ConEpanet, ImportaDaRigaDiComando) {
    const fs::path dri = cartella_ / "quartiere.dri";
    const fs::path err = cartella_ / "err.txt";
    const std::string importa = std::string("'") + BRENNVALE_IMPORTA + "' ";
    EXPECT_EQ(
        esegui(importa + "'" BRENNVALE_DATI_TEST "/quartiere_lps_hw.inp' " + tra(dri), err).codice,
        0);
    EXPECT_EQ(bv::leggiFileTesto(dri).righe,
              bv::leggiFileTesto(BRENNVALE_DATI_TEST "/quartiere_lps_hw.txt").righe);
    EXPECT_NE(bv::prova::leggiByte(err).find("\n- pompe: PU1\n"), std::string::npos)
        << bv::prova::leggiByte(err);

    const fs::path rotto = cartella_ / "rotto.inp";
    bv::scriviFileTesto(rotto, {"[JUNCTIONS]", " 1 0 x"});
    EXPECT_EQ(esegui(importa + tra(rotto) + " " + tra(cartella_ / "nuova.dri"), err).codice, 1);
    EXPECT_EQ(bv::prova::leggiByte(err), "File EPANET, riga 2: 'x' non è un numero valido\n");
    EXPECT_FALSE(fs::exists(cartella_ / "nuova.dri"));
    // Writing over the file being read would lose it.
    EXPECT_EQ(esegui(importa + tra(rotto) + " " + tra(rotto), err).codice, 1);
    EXPECT_NE(bv::prova::leggiByte(err).find("è lo stesso file di"), std::string::npos);
    EXPECT_EQ(bv::leggiFileTesto(rotto).righe, (std::vector<std::string>{"[JUNCTIONS]", " 1 0 x"}));
    EXPECT_EQ(esegui(importa + tra(rotto), err).codice, 2);
    const Processo aiuto = esegui(importa + "--help", err);
    EXPECT_EQ(aiuto.codice, 0);
    EXPECT_TRUE(aiuto.out.starts_with(
        "Uso: brennvale-importa [--dettagli] [--mappa MAPPA.csv] RETE.inp RETE.dri"))
        << aiuto.out;
}

// The lines of a network that EPANET has no field for, or saves rounded:
// the pump block (count and curves), each node's pump line, each pipe's K
// and exponent, after the record's number.
std::vector<std::string> pompeEMateriali(const std::vector<std::string>& rete) {
    std::vector<std::string> valori;
    bool blocco = false;
    for (std::size_t i = 0; i + 13 < rete.size(); ++i) {
        blocco =
            (blocco || rete[i] == bv::marcatore::DatiPompe) && rete[i] != bv::marcatore::DatiRete;
        if (blocco) {
            valori.push_back(rete[i]);
        } else if (rete[i] == bv::marcatore::Nodo) {
            valori.push_back("nodo " + rete[i + 1] + ": " + rete[i + 11]);
        } else if (rete[i] == bv::marcatore::Arco) {
            valori.push_back("tubazione " + rete[i + 1] + ": K " + rete[i + 9] + ", " +
                             rete[i + 13]);
        }
    }
    return valori;
}

// Exported, opened and saved by EPANET, imported again: the tags EPANET kept
// give back the pump node, the steel pipes and each K (EPANET saves Manning's
// n with four decimals), the curves it kept give back the pump; the mapping
// names each element.
TEST_F(ConEpanet, AndataERitornoAttraversoEpanet) {
    const std::vector<std::string> rete = esempio("paese.dri");
    const fs::path salvata = cartella_ / "salvata.inp";
    ASSERT_TRUE(epanetSullEsportata(rete, "paese", salvata).contains("carichi"));
    const fs::path err = cartella_ / "err.txt";
    const std::string importa = std::string("'") + BRENNVALE_IMPORTA + "' ";
    const fs::path riletta = cartella_ / "riletta.dri";
    const fs::path mappa = cartella_ / "mappa.csv";
    ASSERT_EQ(
        esegui(importa + "--mappa " + tra(mappa) + " " + tra(salvata) + " " + tra(riletta), err)
            .codice,
        0)
        << bv::prova::leggiByte(err);
    EXPECT_EQ(pompeEMateriali(bv::leggiFileTesto(riletta).righe), pompeEMateriali(rete));
    const std::string csv = bv::prova::leggiByte(mappa);
    EXPECT_TRUE(csv.starts_with("Elemento;Id EPANET;Numero\r\nnodo;1;1\r\nnodo;2;2\r\n")) << csv;
    EXPECT_TRUE(csv.ends_with("tubazione;39;39\r\n")) << csv;

    // The mapping may not take the place of the network.
    EXPECT_EQ(
        esegui(importa + "--mappa " + tra(riletta) + " " + tra(salvata) + " " + tra(riletta), err)
            .codice,
        1);
    EXPECT_NE(bv::prova::leggiByte(err).find("scriverebbero nello stesso file"), std::string::npos)
        << bv::prova::leggiByte(err);
}

// Pump curves as the user typed them ("30,0", "0,010", tenths of a litre)
// come back through EPANET's saving line for line; a third pump whose flows
// do not increase stays a comment, and EPANET still reads the file.
TEST_F(ConEpanet, CurveDellePompeAttraversoEpanet) {
    const std::vector<std::string> rete =
        bv::leggiFileTesto(BRENNVALE_DATI_TEST "/tre_pompe.dri").righe;
    const fs::path salvata = cartella_ / "salvata.inp";
    const nlohmann::json epanet = epanetSullEsportata(rete, "tre_pompe", salvata);
    ASSERT_EQ(epanet["carichi"].size(), 3U);
    const fs::path riletta = cartella_ / "riletta.dri";
    ASSERT_EQ(
        esegui(std::string("'") + BRENNVALE_IMPORTA + "' " + tra(salvata) + " " + tra(riletta),
               cartella_ / "err.txt")
            .codice,
        0);
    std::vector<std::string> attese = pompeEMateriali(rete);
    const auto terza = std::find(attese.begin(), attese.end(), bv::marcatore::Pompa) + 2 * 16;
    ASSERT_EQ(*terza, bv::marcatore::Pompa);
    attese.erase(terza, terza + 16);
    attese[2] = "2";
    EXPECT_EQ(pompeEMateriali(bv::leggiFileTesto(riletta).righe), attese);
}

// A long list is summed up on standard error; --dettagli gives all of it.
TEST_F(ConEpanet, ImportaRiassumeEConDettagliElencaTutto) {
    std::vector<std::string> righe{"[JUNCTIONS]", " 1 0 1",  "[RESERVOIRS]",
                                   " 2 30",       "[PIPES]", " 1 2 1 100 100 130",
                                   "[PUMPS]"};
    for (int p = 1; p <= 60; ++p) {
        righe.push_back(" Pompa" + std::to_string(p) + " 2 1 HEAD C1");
    }
    const fs::path inp = cartella_ / "pompe.inp";
    const fs::path err = cartella_ / "err.txt";
    bv::scriviFileTesto(inp, righe);
    const std::string importa = std::string("'") + BRENNVALE_IMPORTA + "' ";
    ASSERT_EQ(esegui(importa + tra(inp) + " " + tra(cartella_ / "a.dri"), err).codice, 0);
    const std::string breve = bv::prova::leggiByte(err);
    EXPECT_NE(breve.find("- pompe: Pompa1, Pompa2, "), std::string::npos) << breve;
    EXPECT_NE(breve.find(" … e altri "), std::string::npos) << breve;
    EXPECT_EQ(breve.find("Pompa60"), std::string::npos) << breve;
    EXPECT_NE(breve.find("(elenco completo con --dettagli)\n"), std::string::npos) << breve;

    ASSERT_EQ(
        esegui(importa + "--dettagli " + tra(inp) + " " + tra(cartella_ / "b.dri"), err).codice, 0);
    const std::string completo = bv::prova::leggiByte(err);
    EXPECT_NE(completo.find("Pompa59, Pompa60\n"), std::string::npos) << completo;
    EXPECT_EQ(bv::prova::leggiByte(cartella_ / "a.dri"), bv::prova::leggiByte(cartella_ / "b.dri"));
}

} // namespace
