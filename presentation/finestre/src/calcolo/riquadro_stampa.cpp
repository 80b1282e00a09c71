/*
 * Hands out the printout's content by reading the listing box anew at each call, since riempi
 * stores just the closing lines and a flag.
 */
#include "riquadro_stampa.h"

#include "riquadro_listato.h"

#include <utility>

namespace bv {

RiquadroStampa::RiquadroStampa(const RiquadroListato& listato, QWidget* genitore)
    : QWidget(genitore), listato_(listato) {}

void RiquadroStampa::riempi(QStringList chiusura) {
    pieno_ = true;
    chiusura_ = std::move(chiusura);
}

RigheListato RiquadroStampa::righe() const {
    // The returned reader captures this box, so it must not be called once the box is destroyed.
    return {pieno_ ? static_cast<qsizetype>(listato_.righe().size()) : 0,
            [this](qsizetype i) { return listato_.testoRiga(static_cast<std::size_t>(i)); }};
}

QString RiquadroStampa::testo() const {
    if (!pieno_) {
        return {};
    }
    QStringList righe;
    for (std::size_t i = 0; i < listato_.righe().size(); ++i) {
        righe.append(QLatin1Char('\t') + listato_.testoRiga(i));
    }
    return (righe + chiusura_).join(QLatin1Char('\n'));
}

} // namespace bv
