/*
 * Stands in for the user by recording each request and then taking the reply from the front of a
 * queue. File and print choices share one helper, which on an empty queue fails the test and acts
 * as a cancel; questions do the same on their own queue. Notices and errors go to an optional
 * callback once recorded, and progress steps are recorded through a small object that refers back
 * to these services.
 */
#include "servizi_finti.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace bv::test {
namespace {

// A nullopt result is either a scripted cancel or an empty queue; only the empty queue also fails
// the test.
template <typename Coda> typename Coda::value_type prossima(Coda& coda, const char* dialogo) {
    if (coda.empty()) {
        ADD_FAILURE() << "dialogo non previsto dal test: " << dialogo;
        return std::nullopt;
    }
    typename Coda::value_type risposta;
    std::swap(risposta, coda.front());
    coda.pop_front();
    return risposta;
}

} // namespace

std::optional<QString> ServiziFinti::scegliFileDaAprire(QWidget*, const FiltroFile& filtro) {
    dialoghiAperti.append(filtro);
    return prossima(fileDaAprire, "apri file");
}

std::optional<QString> ServiziFinti::scegliFileDaSalvare(QWidget*, const FiltroFile& filtro) {
    dialoghiSalvati.append(filtro);
    return prossima(fileDaSalvare, "salva file");
}

void ServiziFinti::avviso(QWidget*, const QString& testo) {
    avvisi.append(testo);
    if (duranteAvviso) {
        duranteAvviso(testo);
    }
}

void ServiziFinti::avvisoConDettagli(QWidget* genitore, const QString& testo,
                                     const QString& dettagliAvviso) {
    // Stored before avviso runs, so its callback can already see the details.
    dettagli.append(dettagliAvviso);
    avviso(genitore, testo);
}

bool ServiziFinti::avvisoConCasella(QWidget* genitore, const QString& testo,
                                    const QString& casella) {
    caselleMostrate.append(casella);
    // The callback runs before the queue is read, so it can still add the answer for this notice.
    avviso(genitore, testo);
    if (caselleAvvisi.empty()) {
        return false;
    }
    const bool spuntata = caselleAvvisi.front();
    caselleAvvisi.pop_front();
    return spuntata;
}

void ServiziFinti::errore(QWidget*, const QString& testo) {
    errori.append(testo);
    if (duranteErrore) {
        duranteErrore(testo);
    }
}

Risposta ServiziFinti::domanda(QWidget*, const QString& testo) {
    domande.append(testo);
    if (risposte.empty()) {
        ADD_FAILURE() << "domanda non prevista dal test: " << testo.toStdString();
        return Risposta::Annulla;
    }
    const Risposta risposta = risposte.front();
    risposte.pop_front();
    return risposta;
}

QPrinter* ServiziFinti::scegliStampante(QWidget*, const QString& filePdfProposto) {
    pdfProposti.append(filePdfProposto);
    const auto pdf = prossima(stampeSuPdf, "stampa");
    if (!pdf) {
        return nullptr;
    }
    // Destroys the printer of the previous print, so a pointer returned earlier must no longer be
    // used.
    stampante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter* stampante = stampante_.get();
    stampante->setOutputFormat(QPrinter::PdfFormat);
    stampante->setOutputFileName(*pdf);
    if (daPagina > 0) {
        stampante->setPrintRange(QPrinter::PageRange);
        stampante->setFromTo(daPagina, aPagina);
    }
    return stampante;
}

namespace {

class AvanzamentoFinto final : public Avanzamento {
  public:
    explicit AvanzamentoFinto(ServiziFinti& servizi) : servizi_(servizi) {}
    bool prosegui(const QString& passo) override {
        servizi_.passiAvanzamento.append(passo);
        // With annullaAlPasso at 3, the third step over all windows returns false, and so does
        // every later step of that window. At 0 nothing matches, since the size is at least 1
        // after the append.
        annullato_ = annullato_ || servizi_.passiAvanzamento.size() == servizi_.annullaAlPasso;
        return !annullato_;
    }

  private:
    ServiziFinti& servizi_;
    bool annullato_ = false;
};

} // namespace

std::unique_ptr<Avanzamento> ServiziFinti::avviaAvanzamento(QWidget*, const QString& titolo) {
    titoliAvanzamento.append(titolo);
    return std::make_unique<AvanzamentoFinto>(*this);
}

} // namespace bv::test
