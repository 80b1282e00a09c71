// The results listing on screen: a read-only box over the listing's own
// lines (UTF-8, as the solver wrote them), which paints only the lines and
// the part of each line in view. A listing of a large network (two n x n
// matrices) is held once, packed, and shows at once however long it is.
#pragma once

#include "presentation/listato_compatto.h"

#include <QAbstractScrollArea>
#include <QString>

#include <cstddef>
#include <string_view>

namespace bv {

class RiquadroListato : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit RiquadroListato(QWidget* genitore = nullptr);

    // The listing to show, whole; the previous one is released.
    void imposta(ListatoCompatto righe);
    // Shows only the first `quante` lines held (all of them with quante >=
    // their number), as the listing stood when a notice was raised.
    void mostraFino(std::size_t quante);
    // Every line held, also those not shown.
    const ListatoCompatto& righe() const { return righe_; }
    std::size_t righeMostrate() const { return mostrate_; }

    // Line `riga` as the box shows it.
    QString testoRiga(std::size_t riga) const;
    // The selected text, lines joined by a line feed; empty without a selection.
    QString testoSelezionato() const;
    void selezionaTutto();
    // The selection onto the clipboard.
    void copia() const;
    // The first and last line in view.
    std::size_t primaRigaInVista() const;
    std::size_t ultimaRigaInVista() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    // A place in the listing: a line and a character of it (code points).
    struct Posto {
        std::size_t riga = 0;
        std::size_t colonna = 0;
        friend bool operator==(const Posto&, const Posto&) = default;
        friend auto operator<=>(const Posto&, const Posto&) = default;
    };

    void aggiornaMisure();
    void aggiornaBarre();
    qreal larghezzaRiga(std::string_view riga) const;
    qreal larghezzaRiga(const CampiRiga& campi) const;
    // The tab stops a tab moves on by after `caratteri` characters.
    long long fermateDopo(long long caratteri) const;
    void misuraLarghezza();
    // The x of the next tab stop after x.
    qreal tabulazioneDopo(qreal x) const;
    Posto postoDa(QPoint punto) const;
    bool haSelezione() const { return ancora_ != cursore_; }
    // The characters of line `riga` that lie in the selection: [da, a).
    std::pair<std::size_t, std::size_t> selezioneNellaRiga(std::size_t riga,
                                                           std::size_t lunghezza) const;
    void disegnaRiga(QPainter& pittore, std::size_t riga, qreal y) const;

    ListatoCompatto righe_;
    std::size_t mostrate_ = 0;
    qreal larghezzaMassima_ = 0; // widest line held, in pixels
    qreal altezzaRiga_ = 1;
    qreal ascesa_ = 0;
    qreal passoCarattere_ = 1;
    Posto ancora_;
    Posto cursore_;
    bool trascinamento_ = false;
};

} // namespace bv
