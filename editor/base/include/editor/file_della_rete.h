// Where the files made from the open network are proposed: in the network's
// own folder, and a print to PDF under the network's own name.
#pragma once

#include <QString>

#include <functional>

namespace bv {

class FileDellaRete {
  public:
    // A network never opened or saved: it has no folder of its own.
    FileDellaRete() = default;
    // The network's file without its extension, as an absolute path.
    explicit FileDellaRete(QString percorsoSenzaEstensione);

    // "<folder>/<name>.pdf"; empty for a network without a file.
    QString pdf() const;
    // `nome` in the network's folder; `nome` alone for a network without a file.
    QString nellaCartella(const QString& nome) const;

  private:
    QString percorso_;
};

// The open network's files as they stand when asked.
using ReteAperta = std::function<FileDellaRete()>;

} // namespace bv
