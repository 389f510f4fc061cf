// The design of the vs-machine window, in twips and points.
#pragma once

#include "game/game_window.h"

#include <array>

namespace quindo::vs_maquina {

inline constexpr FontDesign CellFont{"Tahoma", 15.75};
// Shared by the four level options and Check1, so a change here alters all five captions.
inline constexpr FontDesign ChoiceFont{"Futura Bk BT", 8.25};

// Builds a cell from its place in the grid instead of from a rectangle. Both column and row must
// be 0 to 2, because they index the three-entry tables below without a check.
constexpr ControlDesign cell(const char* name, int column, int row)
{
    // Columns stand an even 600 twips apart, but rows are 480 and then 600 apart, so the tops are
    // listed rather than worked out from one step.
    constexpr int lefts[] = {2520, 3120, 3720};
    constexpr int tops[] = {840, 1320, 1920};
    // Only the top left and bottom right cells count; lbl2 and lbl6, the other two corners, keep
    // the full height.
    const bool corner = (column == 0 && row == 0) || (column == 2 && row == 2);
    // So lbl0 (0, 0) gets {2520, 840, 375, 375} and lbl5 (2, 1) gets {3720, 1320, 375, 495}. The
    // nullptr leaves these cells without a tooltip text.
    return {name, "", {lefts[column], tops[row], 375, corner ? 375 : 495}, CellFont, nullptr, Qt::AlignCenter};
}

// The design's table as it reads best, a control to a row.
// clang-format off
inline const GameWindowDesign Design{
    .caption = "Quindo VS Máquina",
    .icon = "vs_maquina",
    .clientWidth = 5085,
    .clientHeight = 3975,
    .cells = {{
        cell("lbl0", 0, 0), cell("lbl1", 1, 0), cell("lbl2", 2, 0),
        cell("lbl3", 0, 1), cell("lbl4", 1, 1), cell("lbl5", 2, 1),
        cell("lbl6", 0, 2), cell("lbl7", 1, 2), cell("lbl8", 2, 2),
    }},
    .lines = {{
        {"Line1", 3000, 840, 3000, 2400},
        {"Line2", 3600, 840, 3600, 2400},
        {"Line3", 2520, 1320, 4080, 1320},
        {"Line4", 2520, 1920, 4080, 1920},
        {"Line5", 720, 600, 720, 1800},
        {"Line6", 240, 1080, 1080, 1080},
    }},
    .Label2 = {"Label2", "X", {360, 600, 255, 375}, CellFont},
    .Label3 = {"Label3", "O", {840, 600, 255, 375}, CellFont},
    .lblX = {"lblX", "0", {360, 1200, 255, 375}},
    .lblO = {"lblO", "0", {840, 1200, 255, 375}},
    .cmdBorrar = {"cmdBorrar", "Borrar", {360, 120, 855, 375}, {"Trebuchet MS", 8.25},
                  "Establece los contadores en cero."},
    .cmdReiniciar = {"cmdReiniciar", "Jugar de nuevo", {2280, 0, 975, 495}},
    .Label1 = {"Label1", "", {1080, 3600, 2775, 375}, {"IceAgeD", 12}},
    .mnuEndCaption = "&Salir",
    .crossPlayer = "Máquina",
    .circlePlayer = "Tú",
    .circleSaidWithReply = true,
};

// The four levels, in the order the machine's turn tests them.
inline constexpr std::array<ControlDesign, 4> Levels = {{
    {"Option1", "Dificultad baja", {120, 2040, 1575, 255}, ChoiceFont,
     "Dificultad baja: la computadora elige al azar su jugada."},
    {"Option2", "Dificultad media", {120, 2400, 1575, 255}, ChoiceFont,
     "Dificultad media: la computadora juega dando prioridad a la defensa, descuidando la ofensiva."},
    {"Option3", "Dificultad alta", {120, 2760, 1575, 255}, ChoiceFont,
     "Dificultad alta: la computadora da prioridad a la ofensiva."},
    {"Option4", "Dificultad máxima", {120, 3120, 1815, 255}, ChoiceFont,
     "Dificultad Máxima: la computadora tiene jugadas preparadas, sin descuidar la defensa."},
}};

// Ticking the box does nothing at once: frmVSMaquina reads it when a new game begins, stopping
// Timer1 if it is checked and otherwise making sure the timer runs. The constructor starts Timer1
// without consulting it.
inline constexpr ControlDesign Check1{"Check1", "Empieza el usuario", {2640, 2760, 1695, 375}, ChoiceFont,
                                      "Estando activada esta opción, el usuario es el primero en jugar."};
// clang-format on

inline constexpr int Timer1Interval = 100;  // milliseconds

}  // namespace quindo::vs_maquina
