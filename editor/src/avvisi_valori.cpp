// Checks of typed values against what the calculation will read.
#include "avvisi_valori.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "editor/testi_finestre.h"

namespace bv {

// Both checks hand back the first warning text or an empty string; avvisoArco passes its numeric
// fields to avvisoNumero, which tries the conversion, drops the value and turns only
// ErroreConversione into text.
QString avvisoNumero(const std::string& testo, const QString& campo, Vuoti vuoti) {
    if (testo.empty() && vuoti == Vuoti::Ignorati) {
        return {};
    }
    try {
        ValoreDaTesto(testo);
        return {};
    } catch (const ErroreConversione&) {
        return testi::ValoreNonNumerico.arg(campo);
    }
}

QString avvisoArco(const Documento& documento, const DatiNuovoArco& arco, Vuoti vuoti) {
    // The end nodes come before the numbers, so a pipe with a missing node and a bad length
    // reports the node. Under Ignorati an empty node name is not even looked up.
    for (const std::string* nodo : {&arco.nodoIniziale, &arco.nodoFinale}) {
        if ((!nodo->empty() || vuoti == Vuoti::Segnalati) && documento.cercaNodo(*nodo) < 0) {
            return testi::NodoInesistente.arg(QString::fromStdString(*nodo));
        }
    }
    const std::pair<const std::string*, QString> valori[] = {
        {&arco.lunghezza, QStringLiteral("lunghezza")},
        {&arco.scabrezza, QStringLiteral("scabrezza")},
        {&arco.diametro, QStringLiteral("diametro")},
    };
    for (const auto& [testo, campo] : valori) {
        if (QString avviso = avvisoNumero(*testo, campo, vuoti); !avviso.isEmpty()) {
            return avviso;
        }
    }
    return {};
}

} // namespace bv
