// Small networks and pixel probes shared by the drawing tests, and the Qt
// application that painting text needs.
#include "test_disegno_rete_aiuti.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace bv::test {

namespace {

// Fonts need a GUI application; one is made before any test runs.
class ApplicazioneGrafica : public ::testing::Environment {
  public:
    // An application that already exists is kept as it is; applicazione_ then stays null and
    // TearDown deletes nothing.
    void SetUp() override {
        if (QGuiApplication::instance() == nullptr) {
            // These are static because QGuiApplication keeps a reference to argc and reads argv
            // for as long as it lives, well past the end of SetUp.
            static int argc = 1;
            static char nome[] = "test";
            static char* argv[] = {nome, nullptr};
            applicazione_ = new QGuiApplication(argc, argv);
        }
    }
    void TearDown() override {
        delete applicazione_;
        applicazione_ = nullptr;
    }

  private:
    QGuiApplication* applicazione_ = nullptr;
};

// The variable exists to make this call run during static initialisation, before main starts the
// tests. GoogleTest takes ownership of the environment, so nothing here deletes it.
const auto* const registrata = ::testing::AddGlobalTestEnvironment(new ApplicazioneGrafica);

} // namespace

Documento reteVuota(std::optional<std::string> sfondo) {
    Documento documento;
    std::optional<std::string_view> nome;
    if (sfondo) {
        // The view points into the sfondo parameter, which lives until the function returns and so
        // outlasts the call that reads it.
        nome = *sfondo;
    }
    documento.scriviIntestazione("Prova", "Ufficio tecnico", nome, "0");
    documento.aggiungi(std::string(marcatore::DatiRete));
    return documento;
}

void aggiungiNodo(Documento& documento, int numero, int x, int y, bool serbatoio,
                  const std::string& pompa) {
    DatiNuovoNodo nodo;
    nodo.numero = std::to_string(numero);
    nodo.x = std::to_string(x);
    nodo.y = std::to_string(y);
    nodo.portata = "0,01";
    nodo.serbatoio = serbatoio;
    if (pompa != "no") {
        nodo.pompa = pompa;
    }
    nodo.carico = "50";
    documento.aggiungiNodo(nodo);
}

void aggiungiArco(Documento& documento, int numero, const std::string& da, const std::string& a) {
    DatiNuovoArco arco;
    arco.numero = std::to_string(numero);
    arco.nodoIniziale = da;
    arco.nodoFinale = a;
    // The length is a fixed text, unrelated to the distance between the nodes: the overlay tests
    // expect "L:100" for a pipe drawn 200 pixels long.
    arco.lunghezza = "100";
    arco.scabrezza = "90";
    arco.diametro = "200";
    documento.aggiungiArco(arco);
}

QColor colore(const QImage& immagine, int x, int y) {
    return QColor(immagine.pixel(x, y));
}

QRect riquadroDelColore(const QImage& immagine, const QColor& cercato, const QRect& regione) {
    QRect riquadro;
    // Clipping to the image keeps pixel() within bounds. A region wholly outside gives an empty
    // area, the loops do not run and the result is an empty rectangle.
    const QRect area = regione & immagine.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(immagine.pixel(x, y)) == cercato) {
                // Uniting with the empty starting rectangle gives the pixel itself, so the first
                // hit sets the position. Hits at (3,4) and (5,4) give QRect(3, 4, 3, 1).
                riquadro |= QRect(x, y, 1, 1);
            }
        }
    }
    return riquadro;
}

bool tuttoBianco(const QImage& immagine) {
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            if (QColor(immagine.pixel(x, y)) != QColor(Qt::white)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace bv::test
