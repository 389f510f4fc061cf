// The design of the two-player window, in twips and points.
#pragma once

#include "game/game_window.h"

namespace quindo::uno_vs_uno {

// One text shared by the nine cells, which cell() hands to each of them.
inline constexpr char CellToolTip[] = "Al ubicar el primer jugador, el símbolo cambiará automáticamente.";
// The size is in points, unlike the cells' places: 15.75 points are 21 pixels at 96 dpi.
inline constexpr FontDesign CellFont{"Tahoma", 15.75};
inline constexpr Qt::Alignment Centred = Qt::AlignCenter;

// Builds one cell from its own rectangle; empty text, font, tooltip and centring are the same for
// the nine. The size is passed in because it varies: lbl0 is 495 wide and 375 high, lbl8 is 375
// square, and the other seven are 375 wide and 495 high. At 15 twips to a pixel (96 dpi), 375
// twips are 25 pixels.
constexpr ControlDesign cell(const char* name, int left, int top, int width, int height)
{
    // The values fill ControlDesign by position, so their order must follow its fields.
    return {name, "", {left, top, width, height}, CellFont, CellToolTip, Centred};
}

// The design's table as it reads best, a control to a row.
// clang-format off
inline const GameWindowDesign Design{
    .caption = "Quindo!!!",
    .icon = "uno_vs_uno",
    .clientWidth = 4680,
    .clientHeight = 3390,
    .cells = {{
        cell("lbl0", 1440, 720, 495, 375),
        cell("lbl1", 2040, 720, 375, 495),
        cell("lbl2", 2640, 720, 375, 495),
        cell("lbl3", 1440, 1200, 375, 495),
        cell("lbl4", 2040, 1200, 375, 495),
        cell("lbl5", 2640, 1200, 375, 495),
        cell("lbl6", 1440, 1800, 375, 495),
        cell("lbl7", 2040, 1800, 375, 495),
        cell("lbl8", 2640, 1800, 375, 375),
    }},
    .lines = {{
        {"Line1", 1920, 720, 1920, 2280},
        {"Line2", 2520, 720, 2520, 2280},
        {"Line3", 3000, 1200, 1440, 1200},
        {"Line4", 1440, 1800, 3000, 1800},
        {"Line5", 480, 360, 480, 1560},
        {"Line6", 0, 840, 840, 840},
    }},
    .Label2 = {"Label2", "X", {120, 360, 255, 375}, CellFont},
    .Label3 = {"Label3", "O", {600, 360, 255, 375}, CellFont},
    .lblX = {"lblX", "0", {120, 960, 255, 375}},
    .lblO = {"lblO", "0", {600, 960, 255, 375}},
    .cmdBorrar = {"cmdBorrar", "Borrar", {0, 1680, 855, 375}, {"Trebuchet MS", 8.25},
                  "Establece los contadores en cero."},
    .cmdReiniciar = {"cmdReiniciar", "Jugar de nuevo", {3120, 360, 975, 495}},
    .Label1 = {"Label1", "", {120, 3000, 4335, 375}, {"IceAgeD", 12}, nullptr, Qt::AlignCenter},
    .mnuEndCaption = "Salir",
};
// clang-format on

}  // namespace quindo::uno_vs_uno
