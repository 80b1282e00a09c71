// Painting the network on the drawing: pipes as blue lines, nodes as circles in
// three styles with their numbers, the background picture, and the point along
// a pipe on which labels and marks are placed.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "disegno/tela.h"
#include "document/documento.h"

namespace bv {

// The shared label point: the result of puntoSuSegmento, kept between calls.
// The main window owns it and passes it to every drawing that places labels.
struct PuntoEtichetta {
    int X = 0;
    int Y = 0;
    friend bool operator==(const PuntoEtichetta&, const PuntoEtichetta&) = default;
};

// Nessuno keeps the pen already set, on a white disc: a record that selects no
// style (line +9 neither "si" nor "no", line +11 "no") shows the pen the
// previous drawing left, and the results drawing rings nodes in red this way.
enum class StileNodo { Ordinario, Serbatoio, Pompa, Nessuno };

// The style of a node record from its lines +9 and +11: reservoir when +9 is
// "si", pump when +11 is not "no" (pump wins over reservoir), ordinary when
// both are "no".
StileNodo stileNodo(std::string_view serbatoio, std::string_view pompa);

// Radius of a node's circle on the drawing.
inline constexpr int RaggioNodo = 10;

// The circle of a node centred on (x, y), from x - r to x + r, in its style,
// and the number written with its top-left corner at (x - 6, y - 7) in the
// canvas's current font. Leaves the brush clear. Throws ErroreAritmetico
// ("Invalid floating point operation") when the circle's box leaves the int range.
// A larger radius serves the legend's symbols.
void disegnaNodo(Tela& tela, Punto centro, StileNodo stile, std::string_view numero,
                 int raggio = RaggioNodo);

// The ellipse inscribed in the box from (x - r, y - r) to (x + r, y + r), with
// the canvas's pen and brush.
void disegnaCerchio(Tela& tela, Punto centro, int raggio);

// The point moved by (dx, dy). Both throw ErroreAritmetico ("Invalid floating
// point operation") when a coordinate leaves the int range.
QPoint puntoSpostato(Punto punto, int dx, int dy);

// A pipe: a 1-pixel pure blue line between the two centres. The brush is untouched.
void disegnaTubazione(Tela& tela, Punto da, Punto a);

// The whole picture white; the brush stays solid white.
void pulisciDisegno(Tela& tela);

// All pipes, then all nodes with their numbers, read from the document.
// A document of 5 lines or fewer draws nothing. Resets the label point.
// Throws ErroreConversione on a node x/y that is not an integer; what was
// painted until then stays.
void disegnaRete(Tela& tela, const Documento& documento, PuntoEtichetta& etichetta);

// The same painting without the 5-line threshold (the results drawing paints
// whatever the document holds).
void disegnaElementiRete(Tela& tela, const Documento& documento, PuntoEtichetta& etichetta);

// Where the background picture comes from. The main window keeps one for the
// whole run and tells it about successful opens and chosen pictures.
class SfondoRete {
  public:
    // A network file opened successfully: its folder serves later reloads, and
    // a picture chosen earlier in the session is forgotten.
    void reteAperta(const QString& percorsoFileRete);
    // A picture chosen by the user that has just loaded successfully.
    void sfondoScelto(const QString& percorsoImmagine);

    // The file to load for the name stored in the document (line +4 of the
    // other-data block): the chosen picture while the name still equals its
    // bare name, else the bare name in the last opened network's folder, else
    // in the working directory. A name present only with different letter case
    // is found as well. Throws bv::Errore when the name is empty, "." or "..".
    QString percorsoPer(std::string_view nomeNelDocumento) const;

    // Loads the picture for the stored name. Throws bv::Errore naming the file
    // when it cannot be read (see caricaImmagineSfondo).
    QImage carica(std::string_view nomeNelDocumento) const;

  private:
    std::optional<QString> cartellaRete_;
    std::optional<QString> percorsoScelto_;
};

// Reads a BMP, PNG, JPEG, TIFF or GIF picture (told by its content, whatever
// the extension, within Qt's allocation limit) as an RGB32 picture. Throws
// bv::Errore naming the file, and the formats when it is none of them.
QImage caricaImmagineSfondo(const QString& percorso);

// Writes the picture as a Windows bitmap, whatever the file's extension,
// replacing an existing file only once every byte is written. Throws
// bv::Errore naming the file.
void scriviBitmap(const QString& percorso, const QImage& immagine);

// The marker line of the first other-data block whose line +2 is "si" or
// "no": the block that decides whether the network has a background.
std::optional<std::size_t> bloccoSfondo(const Documento& documento);

// When that block says "si", replaces the picture with the background named
// by its line +4.
// Throws bv::Errore when the background cannot be read.
void caricaSfondoRete(Tela& tela, const Documento& documento, const SfondoRete& sfondo);

// pulisciDisegno, the background when the document has one, then disegnaRete.
void ridisegnaRete(Tela& tela, const Documento& documento, PuntoEtichetta& etichetta,
                   const SfondoRete& sfondo);

// Sets the label point to the point at distance d from (x0, y0) in the
// direction of (x1, y1), offsets truncated towards zero; leaves it unchanged
// when the two points coincide. Throws ErroreAritmetico ("Invalid floating
// point operation") when a result does not fit an int.
void puntoSuSegmento(PuntoEtichetta& etichetta, int x0, int y0, int x1, int y1, int d);

} // namespace bv
