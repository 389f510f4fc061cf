#include "fonts.h"

#include <QApplication>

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

}  // namespace

void installFontSubstitutes()
{
    for (const Substitute& s : Substitutes)
        QFont::insertSubstitutions(QString::fromUtf8(s.family),
                                   {QString::fromUtf8(s.lookAlike), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(designFont({}));
}

QFont designFont(const FontDesign& design)
{
    QFont font(QString::fromUtf8(design.family ? design.family : DefaultFamily));
    const double points = design.points > 0 ? design.points : DefaultPoints;
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(design.bold);
    return font;
}

}  // namespace quindo
