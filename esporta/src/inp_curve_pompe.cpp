/*
 * Turns pump curves into [CURVES] lines and reads them back with their numbers written as before.
 * Writing puts a comment with the original texts ahead of the numeric points; reading takes those
 * texts if they still agree with the points, and otherwise makes new texts from the points. Both
 * directions rely on the same word order in the comment, so a change to one needs the same change
 * in the other. The reader then keeps the unbroken run of pumps from 1 and returns the remaining
 * ids separately.
 */
#include "inp_curve_pompe.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "inp_etichette.h"
#include "inp_numeri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace bv::inp {
namespace {

constexpr std::size_t Punti = tracciato::pompa::Punti;
constexpr std::string_view Carichi = "H";
constexpr std::string_view Portate = "Qp";
// EPANET keeps 255 characters of a comment.
constexpr std::size_t LunghezzaCommento = 255;

// The value as EPANET writes it back: fixed point, four decimals.
double comeLoSalvaEpanet(double v) {
    // Room for any finite double: the largest has 309 digits before the point, to which come a
    // sign, the point and four decimals.
    std::array<char, 400> testo{};
    const auto fine =
        std::to_chars(testo.data(), testo.data() + testo.size(), v, std::chars_format::fixed, 4)
            .ptr;
    double riletto = v;
    std::from_chars(testo.data(), fine, riletto);
    return riletto;
}

// The comment is split at blanks when read back, so a text must be one non-empty word. The
// unsigned char keeps bytes above 127 from comparing as negative and being taken for blanks.
bool parola(const std::string& testo) {
    return !testo.empty() && std::none_of(testo.begin(), testo.end(), [](unsigned char c) {
        return c <= ' ' || c == ';' || c == '"';
    });
}

// Half a unit of the fourth decimal, plus a little slack for binary rounding: 0.01234 agrees with
// a saved 0.0123, while 0.0124 does not.
bool stessoPunto(double testo, double punto) {
    return std::abs(testo - punto) <= 0.5e-4 + 1e-12 * std::abs(punto);
}

// The texts of the comment, when it is this curve's and every text gives its point.
std::optional<TestiPompa> testiDelCommento(const std::string& commento, const std::string& id,
                                           const std::vector<std::pair<double, double>>& punti) {
    std::istringstream parole(commento);
    std::vector<std::string> campi;
    for (std::string parola; parole >> parola;) {
        campi.push_back(parola);
    }
    // With six points the comment has 15 words: the id at 0, H at 1, heads at 2 to 7, Qp at 8,
    // flows at 9 to 14. The id is compared without the semicolon that righeCurvaPompa writes
    // before it.
    if (punti.size() != Punti || campi.size() != 3 + 2 * Punti || campi[0] != id ||
        campi[1] != Carichi || campi[2 + Punti] != Portate) {
        return std::nullopt;
    }
    TestiPompa testi;
    for (std::size_t i = 0; i < Punti; ++i) {
        testi.carichi[i] = campi[2 + i];
        testi.portate[i] = campi[3 + Punti + i];
        const auto H = valoreDocumento(testi.carichi[i]);
        const auto Q = valoreDocumento(testi.portate[i]);
        if (!H || !Q || !stessoPunto(*Q, punti[i].first) || !stessoPunto(*H, punti[i].second)) {
            return std::nullopt;
        }
    }
    return testi;
}

// Six points, each a flow and a head the network file can hold.
std::optional<TestiPompa> testiDeiPunti(const std::vector<std::pair<double, double>>& punti) {
    if (punti.size() != Punti) {
        return std::nullopt;
    }
    TestiPompa testi;
    // A value that TestoDaValore refuses leaves the curve without texts, and leggiCurvePompe then
    // lists its id in altre.
    try {
        for (std::size_t i = 0; i < Punti; ++i) {
            testi.portate[i] = TestoDaValore(punti[i].first);
            testi.carichi[i] = TestoDaValore(punti[i].second);
        }
    } catch (const ErroreAritmetico&) {
        return std::nullopt;
    }
    return testi;
}

} // namespace

std::vector<std::string> righeCurvaPompa(std::size_t pompa, const TestiPompa& testi) {
    const std::string id = idCurvaPompa(pompa);
    std::string commento = ";" + id + " " + std::string(Carichi);
    std::vector<std::string> righe;
    std::optional<double> precedente;
    for (std::size_t i = 0; i < Punti; ++i) {
        const auto H = valoreDocumento(testi.carichi[i]);
        const auto Q = valoreDocumento(testi.portate[i]);
        // Flows are compared after rounding: 0.01001 and 0.01004 both become 0.0100, so the curve
        // is given up and the lines built so far are dropped.
        if (!H || !Q || (precedente && comeLoSalvaEpanet(*Q) <= *precedente)) {
            return {};
        }
        precedente = comeLoSalvaEpanet(*Q);
        righe.push_back(" " + id + "\t" + numeroDecimale(*Q) + "\t" + numeroDecimale(*H));
        commento += " " + testi.carichi[i];
    }
    commento += " " + std::string(Portate);
    for (const std::string& Q : testi.portate) {
        commento += " " + Q;
    }
    // A text with a blank, or too long a comment, cannot travel: the points do.
    const bool unaParola = std::all_of(testi.carichi.begin(), testi.carichi.end(), parola) &&
                           std::all_of(testi.portate.begin(), testi.portate.end(), parola);
    // The extra character is the leading semicolon, which is not counted in the comment's length.
    if (unaParola && commento.size() <= LunghezzaCommento + 1) {
        righe.insert(righe.begin(), commento);
    }
    return righe;
}

CurvePompeLette leggiCurvePompe(const std::vector<RigaDati>& righe) {
    // The maps sort by id, so this list keeps the order in which ids first appear, which altre
    // follows.
    std::vector<std::string> ordine;
    std::map<std::string, std::vector<std::pair<double, double>>> punti;
    std::map<std::string, std::string> commenti;
    std::map<std::string, bool> leggibili;
    for (const RigaDati& riga : righe) {
        const std::string& id = riga.campi[0];
        if (!punti.contains(id)) {
            ordine.push_back(id);
            // Only the comment of a curve's first row is kept, matching righeCurvaPompa, which
            // writes it just before the first point.
            commenti[id] = riga.commento;
            leggibili[id] = true;
        }
        const auto Q = riga.campi.size() > 2 ? leggiNumero(riga.campi[1]) : std::nullopt;
        const auto H = riga.campi.size() > 2 ? leggiNumero(riga.campi[2]) : std::nullopt;
        if (Q && H) {
            punti[id].emplace_back(*Q, *H);
        } else {
            // Creates the entry even without a point. Otherwise the next row of this curve would
            // look like its first, list the id twice and set leggibili back to true.
            punti[id];
            leggibili[id] = false;
        }
    }
    std::map<std::size_t, TestiPompa> pompe;
    for (const std::string& id : ordine) {
        const auto pompa = pompaDaIdCurva(id);
        if (!pompa || !leggibili[id]) {
            continue;
        }
        auto testi = testiDelCommento(commenti[id], id, punti[id]);
        if (!testi) {
            testi = testiDeiPunti(punti[id]);
        }
        if (testi) {
            pompe.emplace(*pompa, std::move(*testi));
        }
    }
    // The pump block numbers pumps by their place: a missing number ends it.
    CurvePompeLette lette;
    // Looks for the number after the last pump stored: with pumps 1, 2 and 4 read, it stores 1 and
    // 2 and stops at 3.
    for (auto testi = pompe.find(1); testi != pompe.end();
         testi = pompe.find(lette.pompe.size() + 1)) {
        lette.pompe.push_back(std::move(testi->second));
    }
    for (const std::string& id : ordine) {
        const auto pompa = pompaDaIdCurva(id);
        // Pump numbers start at 1 and the run has no gaps, so a number above its length is a pump
        // that was not kept, whether unreadable or past a gap.
        if (!pompa || *pompa > lette.pompe.size()) {
            lette.altre.push_back(id);
        }
    }
    return lette;
}

} // namespace bv::inp
