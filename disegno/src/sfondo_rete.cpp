// The background picture: which file a stored name stands for, and reading it
// in one of the usual picture formats.
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <iterator>

#include "common/errori.h"
#include "disegno/disegno_rete.h"
#include "document/tracciato.h"

namespace bv {

namespace {

QString daUtf8(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

const QString ImpossibileLeggere = QStringLiteral("Impossibile leggere l'immagine di sfondo \"%1\"");

Errore erroreSfondo(const QString& file) {
    return Errore(ImpossibileLeggere.arg(QDir::toNativeSeparators(file)).toStdString());
}

// A file that is there but is not a picture the program reads.
Errore erroreFormatoSfondo(const QString& file) {
    return Errore((ImpossibileLeggere.arg(QDir::toNativeSeparators(file)) +
                   QStringLiteral(": si leggono immagini BMP, PNG, JPEG, TIFF e GIF"))
                      .toStdString());
}

const char* const FormatiSfondo[] = {"bmp", "png", "jpeg", "tiff", "gif"};

bool formatoAccettato(const QByteArray& formato) {
    return std::any_of(std::begin(FormatiSfondo), std::end(FormatiSfondo),
                       [&](const char* accettato) { return formato == accettato; });
}

// Only the last component of the stored name counts, so a name written by hand
// ("..\\..\\x.bmp", "/etc/passwd") never leaves the network's folder.
QString nomeNudo(const QString& nome) {
    const qsizetype taglio = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    return nome.mid(taglio + 1);
}

// The file in the folder, or one whose name differs only in letter case:
// pictures made on Windows often do.
QString fileNellaCartella(const QDir& cartella, const QString& nome) {
    if (cartella.exists(nome)) {
        return cartella.filePath(nome);
    }
    const auto voci = cartella.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& voce : voci) {
        if (voce.compare(nome, Qt::CaseInsensitive) == 0) {
            return cartella.filePath(voce);
        }
    }
    return cartella.filePath(nome);
}

} // namespace

void SfondoRete::reteAperta(const QString& percorsoFileRete) {
    cartellaRete_ = QFileInfo(percorsoFileRete).absolutePath();
    percorsoScelto_.reset();
}

void SfondoRete::sfondoScelto(const QString& percorsoImmagine) {
    percorsoScelto_ = QFileInfo(percorsoImmagine).absoluteFilePath();
}

QString SfondoRete::percorsoPer(std::string_view nomeNelDocumento) const {
    const QString nome = daUtf8(nomeNelDocumento);
    if (percorsoScelto_ && QFileInfo(*percorsoScelto_).fileName() == nome) {
        return *percorsoScelto_;
    }
    const QString nudo = nomeNudo(nome);
    if (nudo.isEmpty() || nudo == u"." || nudo == u"..") {
        throw erroreSfondo(nome);
    }
    return fileNellaCartella(QDir(cartellaRete_.value_or(QDir::currentPath())), nudo);
}

QImage SfondoRete::carica(std::string_view nomeNelDocumento) const {
    return caricaImmagineSfondo(percorsoPer(nomeNelDocumento));
}

// The reader's allocation limit stays at Qt's default, so a header claiming
// an enormous picture is refused instead of exhausting memory.
QImage caricaImmagineSfondo(const QString& percorso) {
    if (!QFileInfo(percorso).isFile()) {
        throw erroreSfondo(percorso);
    }
    QImageReader lettore(percorso);
    lettore.setDecideFormatFromContent(true);
    if (!formatoAccettato(lettore.format())) {
        throw erroreFormatoSfondo(percorso);
    }
    QImage immagine = lettore.read();
    if (immagine.isNull()) {
        throw erroreFormatoSfondo(percorso);
    }
    return immagine.convertToFormat(QImage::Format_RGB32);
}

std::optional<std::size_t> bloccoSfondo(const Documento& documento) {
    const auto& righe = documento.righe();
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] != marcatore::DatiAltri) {
            continue;
        }
        const std::string& flag = RecordAltri(righe, i).testoSfondo();
        if (flag == "si" || flag == "no") {
            return i;
        }
    }
    return std::nullopt;
}

void caricaSfondoRete(Tela& tela, const Documento& documento, const SfondoRete& sfondo) {
    const auto blocco = bloccoSfondo(documento);
    if (!blocco) {
        return;
    }
    const RecordAltri altri(documento, *blocco);
    if (altri.conSfondo()) {
        tela.impostaImmagine(sfondo.carica(altri.nomeSfondo()));
    }
}

} // namespace bv
