// Colours that stay readable in every colour scheme: the contrast of two
// colours as WCAG 2 measures it, and palette roles that the windows keep at a
// colour which shows on what is under it, now and after every change of
// scheme while the game runs.
#pragma once

#include <QColor>
#include <QPalette>

#include <functional>

class QWidget;

namespace quindo {

// The least contrast with what is under them: text, and lines and frames.
inline constexpr double TextContrast = 4.5;
inline constexpr double LineContrast = 3.0;

// The contrast of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// `designed` wherever it shows on `background` with `minimum` contrast;
// otherwise `fallback` where that one does; otherwise black or white,
// whichever shows better.
QColor readableColour(const QColor& designed, const QColor& background, double minimum, const QColor& fallback);

// Keeps `role` of `widget`'s palette at `colour(widget)`: now, and whenever
// the palette of the widget or of its parent changes.
void keepColour(QWidget* widget, QPalette::ColorRole role, std::function<QColor(const QWidget&)> colour);

// Keeps `role` of `widget`'s palette at the colour the design gives it,
// `designed`, wherever that shows with `minimum` contrast on the parent's
// background, and at the parent's text colour otherwise.
void keepDesignedColour(QWidget* widget, QPalette::ColorRole role, const QColor& designed, double minimum);

// Keeps the texts of `window` (a top-level window) readable while another
// window is active: where a scheme's inactive text colour (of the window, of
// its fields and of its buttons) falls under 4.5:1 with what it is drawn on,
// the window takes the active one there. Followed when the scheme changes.
void keepTextReadableWhileInactive(QWidget* window);

}  // namespace quindo
