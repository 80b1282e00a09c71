// Font substitutions for the faces the windows are designed with.
#include "editor/caratteri.h"

#include <QFont>
#include <QStringList>

namespace bv {

// Fills Qt's application-wide substitution table, consulted when a requested family is not
// installed, so windows keep asking for fonts by their original names. Lucida Calligraphy's
// substitutes are tried in order, with a serif face as last resort.
void registraCaratteriSostitutivi() {
    QFont::insertSubstitution(QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    QFont::insertSubstitutions(QStringLiteral("Lucida Calligraphy"),
                               {QStringLiteral("URW Chancery L"), QStringLiteral("Z003"),
                                QStringLiteral("TeX Gyre Chorus"), QStringLiteral("DejaVu Serif")});
}

} // namespace bv
