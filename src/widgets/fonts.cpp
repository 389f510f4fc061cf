#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace quindo {

namespace {

constexpr char DefaultFamily[] = "MS Sans Serif";
constexpr double DefaultPoints = 8.25;

struct Substitute {
    const char* family;
    const char* lookAlike;
};

// Each design font and the free font that stands in for it: a humanist sans
// for Tahoma, Verdana and Trebuchet, a sans as compact as Futura Book for the
// level choices, and a display serif for the web address, each checked to
// keep every text within its box.
// A font to a row.
// clang-format off
constexpr Substitute Substitutes[] = {
    {"MS Sans Serif", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Trebuchet MS", "DejaVu Sans"},
    {"Futura Bk BT", "Liberation Sans"},
    {"IceAgeD", "C059"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};
// clang-format on

constexpr char LastResort[] = "DejaVu Sans";

bool installed(const QString& family)
{
    // Qt adds the foundry where two make a family: "C059 [UKWN]".
    static const QStringList families = QFontDatabase::families();
    const QString withFoundry = family + QStringLiteral(" [");
    return std::ranges::any_of(families, [&](const QString& name) {
        return name.compare(family, Qt::CaseInsensitive) == 0 || name.startsWith(withFoundry, Qt::CaseInsensitive);
    });
}

// The family a design font is drawn with: its own where this machine has
// it, else the first of its look-alikes that is installed. Qt comes to the
// same one through the substitutes, but only after asking fontconfig which
// fonts come closest to a family it does not have, which takes a good part
// of the splash's start; naming an installed family spares that.
QString drawnFamily(const char* family)
{
    QString designed = QString::fromUtf8(family);
    if (installed(designed))
        return designed;
    for (const QString& lookAlike : QFont::substitutes(designed))
        if (installed(lookAlike))
            return lookAlike;
    return designed;
}

}  // namespace

void installFontSubstitutes()
{
    for (const Substitute& s : Substitutes)
        QFont::insertSubstitutions(QString::fromUtf8(s.family),
                                   {QString::fromUtf8(s.lookAlike), QString::fromUtf8(LastResort)});
    QApplication::setFont(designFont({}));
}

QFont designFont(const FontDesign& design)
{
    QFont font(drawnFamily(design.family ? design.family : DefaultFamily));
    const double points = design.points > 0 ? design.points : DefaultPoints;
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(design.bold);
    return font;
}

}  // namespace quindo
