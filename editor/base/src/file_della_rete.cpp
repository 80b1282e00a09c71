// Where the files made from the open network are proposed.
#include "editor/file_della_rete.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace bv {

FileDellaRete::FileDellaRete(QString percorsoSenzaEstensione)
    : percorso_(std::move(percorsoSenzaEstensione)) {}

QString FileDellaRete::pdf() const {
    return percorso_.isEmpty() ? QString() : percorso_ + QStringLiteral(".pdf");
}

QString FileDellaRete::nellaCartella(const QString& nome) const {
    return percorso_.isEmpty() ? nome : QFileInfo(percorso_).dir().filePath(nome);
}

} // namespace bv
